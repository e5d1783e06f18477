/* Dialogs, desktop and threads: alerts, file panels, the clipboard, page
   setup and printing, sounds, the threads and teams of the system and
   iscomputeron. A numeric function ending in a text argument ends it before
   a "+" (`alert "Go?", "Yes", "No", "", "info" + 1` adds to the button's
   number); a text function takes the whole sum as its argument. */
%%
family_statement: tALERT string_expression ',' string_expression ',' string_expression { emit(cmd::createalert); }
    | tCLIPBOARD tCOPY string_expression { emit(cmd::clipboardcopy); }
    | tPRINTER tSETUP string_expression { emit(cmd::printerconfig); }
    | tSOUND tSTOP expression { emit(cmd::soundstop); }
    | tSOUND tWAIT expression { emit(cmd::soundwait); }
    ;

family_function: tALERT string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::ALERT); }
    | tPRINTER string_expression ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::PRINTER); }
    | tSOUND tPLAY string_expression %prec UMINUS { create_function(fn::SOUNDPLAY); }
    | tTHREAD tREMOVE string_expression ',' expression %prec UMINUS { create_function(fn::THREADKILL); }
    | tTHREAD tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::THREADGET); }
    | tISCOMPUTERON { create_function(fn::ISCOMPUTERON); }
    ;

family_string_function: tFILEPANEL string_expression ',' string_expression ',' string_expression %prec tOR { create_function(fn::LOADFILEPANEL_S); }
    | tFILEPANEL string_expression ',' string_expression ',' string_expression ',' string_expression %prec tOR { create_function(fn::SAVEFILEPANEL_S); }
    | tCLIPBOARD tPASTE { create_function(fn::CLIPBOARDPASTE_S); }
    ;
