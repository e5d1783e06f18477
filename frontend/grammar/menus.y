/* Menus and container views: menu bars with menus, submenus and their item
   states, the synchronous pop-up menu, tab views, split views, stack views
   and scroll frames around existing views. A numeric function ending in a
   text argument ends it before a "+", as elsewhere; the text function takes
   the whole sum. */
%%
family_statement: tMENU string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createmenu); }
    | tMENU tSET string_expression ',' expression ',' string_expression { emit(cmd::menu2); }
    | tMENU tSET string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::menu3); }
    | tSUBMENU string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::submenu1); }
    | tSUBMENU tSET string_expression ',' string_expression ',' expression ',' string_expression { emit(cmd::submenu2); }
    | tSUBMENU tSET string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::submenu3); }
    | tTABVIEW coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::tab); }
    | tTABVIEW tSET string_expression ',' expression { emit(cmd::tabset); }
    | tTABVIEW tADD string_expression ',' string_expression { emit(cmd::tabadd); }
    | tTABVIEW tREMOVE string_expression ',' expression { emit(cmd::tabdel); }
    | tSCROLLBAR string_expression ',' expression ',' string_expression { emit(cmd::scrollbar); }
    | tSCROLLBAR tSET string_expression ',' string_expression ',' expression { emit(cmd::scrollbarset1); }
    | tSCROLLBAR tSET string_expression ',' string_expression ',' expression ',' expression { emit(cmd::scrollbarset2); }
    | tSPLITVIEW coordinates to coordinates ',' string_expression ',' expression ',' expression ',' string_expression { emit(cmd::splitview1); }
    | tSPLITVIEW tSET string_expression ',' string_expression ',' expression { emit(cmd::splitview2); }
    | tSPLITVIEW tSET string_expression ',' string_expression ',' expression ',' expression { emit(cmd::splitview3); }
    | tSTACKVIEW coordinates to coordinates ',' string_expression ',' expression ',' string_expression { emit(cmd::stackview1); }
    | tSTACKVIEW tSET string_expression ',' expression { emit(cmd::stackview2); }
    ;

family_function: tSCROLLBAR tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::SCROLLBARGET); }
    | tSPLITVIEW tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::SPLITVIEWGET); }
    | tSTACKVIEW tGETNUM string_expression %prec UMINUS { create_function(fn::STACKVIEWGET); }
    | tTABVIEW tGETNUM string_expression %prec UMINUS { create_function(fn::TABVIEWGET); }
    ;

family_string_function: tPOPUPMENU coordinates ',' string_expression ',' string_expression %prec tOR { create_function(fn::POPUPMENU_S); }
    ;
