/* The text editor: creating a multi-line editor, adding, setting and
   clearing its text, its word lists and colours, and the queries of its
   text, lines, caret and search. As with the other families, a numeric
   function ending in a text argument ends it before a "+". */
%%
family_statement: tTEXTEDIT coordinates to coordinates ',' string_expression ',' expression ',' string_expression { emit(cmd::textedit); }
    | tTEXTEDIT tADD string_expression ',' string_expression { emit(cmd::textadd); }
    | tTEXTEDIT tSET string_expression ',' string_expression { emit(cmd::textset); }
    | tTEXTEDIT tSET string_expression ',' string_expression ',' expression { emit(cmd::textset2); }
    | tTEXTEDIT tSET string_expression ',' string_expression ',' string_expression { emit(cmd::textset3); }
    | tTEXTEDIT tCOLOUR string_expression ',' string_expression ',' string_expression { emit(cmd::textcolor1); }
    | tTEXTEDIT tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::textcolor2); }
    | tTEXTEDIT tCLEAR string_expression { emit(cmd::textclear); }
    ;

family_function: tTEXTEDIT tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::TEXTGET2); }
    | tTEXTEDIT tGETNUM string_expression ',' string_expression ',' expression %prec UMINUS { create_function(fn::TEXTGET4); }
    | tTEXTEDIT tGETNUM string_expression ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::TEXTGET5); }
    ;

family_string_function: tTEXTEDIT tGET string_expression %prec tOR { create_function(fn::TEXTEDITGET_S); }
    | tTEXTEDIT tGET string_expression ',' expression %prec tOR { create_function(fn::TEXTGET3_S); }
    ;
