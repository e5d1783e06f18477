/* List controls: the list box, the drop box, the tree box and the column box,
   their items, rows and columns, and the queries that count, read and find
   the selection. A numeric query that ends in a text ends it before a "+",
   so that `listbox count "l" + 1` adds to the answer. A query whose last
   argument is a number takes arithmetic into that number and stops before a
   comparison, so that `listbox get$ "l", n + 1` reads item n + 1 and
   `if listbox get$ "l", 1 = "a"` compares the text read. */
%%
family_statement: tLISTBOX coordinates to coordinates ',' string_expression ',' expression ',' string_expression { emit(cmd::createlistbox); }
    | tLISTBOX tCLEAR string_expression { emit(cmd::clearitems); }
    | tLISTBOX tADD string_expression ',' string_expression { emit(cmd::listboxadd1); }
    | tLISTBOX tADD string_expression ',' expression ',' string_expression { emit(cmd::listboxadd2); }
    | tLISTBOX tREMOVE string_expression ',' string_expression { emit(cmd::removeitem); }
    | tLISTBOX tREMOVE string_expression ',' expression { emit(cmd::listboxremove); }
    | tLISTBOX tSELECT string_expression ',' expression { emit(cmd::listboxselect); }
    | tLISTBOX tSORT string_expression { emit(cmd::listsort); }
    ;

family_statement: tDROPBOX coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createdropbox); }
    | tDROPBOX tADD string_expression ',' string_expression { emit(cmd::createitem); }
    | tDROPBOX tCLEAR string_expression { emit(cmd::dropboxclear); }
    | tDROPBOX tREMOVE string_expression ',' expression { emit(cmd::dropboxremove); }
    | tDROPBOX tSELECT string_expression ',' expression { emit(cmd::dropboxselect); }
    ;

family_statement: tTREEBOX coordinates to coordinates ',' string_expression ',' expression ',' string_expression { emit(cmd::treebox1); }
    | tTREEBOX tADD string_expression ',' string_expression { emit(cmd::treebox2); }
    | tTREEBOX tADD string_expression ',' string_expression ',' string_expression ',' expression { emit(cmd::treebox3); }
    | tTREEBOX tADD string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::treebox13); }
    | tTREEBOX tADD string_expression ',' string_expression ',' expression { emit(cmd::treebox12); }
    | tTREEBOX tCLEAR string_expression { emit(cmd::treebox4); }
    | tTREEBOX tREMOVE string_expression ',' string_expression { emit(cmd::treebox5); }
    | tTREEBOX tREMOVE string_expression ',' expression { emit(cmd::treebox8); }
    | tTREEBOX tREMOVE string_expression ',' string_expression ',' string_expression { emit(cmd::treebox9); }
    | tTREEBOX tSELECT string_expression ',' expression { emit(cmd::treebox7); }
    | tTREEBOX tEXPAND string_expression ',' string_expression { emit(cmd::treebox10); }
    | tTREEBOX tCOLLAPSE string_expression ',' string_expression { emit(cmd::treebox11); }
    | tTREEBOX tSORT string_expression { emit(cmd::treesort); }
    ;

family_statement: tCOLUMNBOX coordinates to coordinates ',' string_expression ',' expression ',' string_expression ',' string_expression { emit(cmd::filebox); }
    | tCOLUMNBOX tADD string_expression ',' expression ',' expression ',' expression ',' string_expression { emit(cmd::columnboxadd); }
    | tCOLUMNBOX tCOLUMN string_expression ',' string_expression ',' expression ',' expression ',' expression ',' expression ',' string_expression { emit(cmd::fileboxadd2); }
    | tCOLUMNBOX tCLEAR string_expression { emit(cmd::fileboxclear); }
    | tCOLUMNBOX tREMOVE string_expression ',' expression { emit(cmd::columnboxremove); }
    | tCOLUMNBOX tSELECT string_expression ',' expression { emit(cmd::columnboxselect); }
    | tCOLUMNBOX tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::columnboxcolor); }
    ;

family_function: tLISTBOX tCOUNT string_expression %prec UMINUS { create_function(fn::LISTBOXCOUNT); }
    | tLISTBOX tGETNUM string_expression %prec UMINUS { create_function(fn::LISTBOXGETNUM); }
    | tDROPBOX tCOUNT string_expression %prec UMINUS { create_function(fn::DROPBOXCOUNT); }
    | tDROPBOX tGETNUM string_expression %prec UMINUS { create_function(fn::DROPBOXGETNUM); }
    | tTREEBOX tCOUNT string_expression %prec UMINUS { create_function(fn::TREEBOXCOUNT); }
    | tTREEBOX tGETNUM string_expression %prec UMINUS { create_function(fn::TREEBOXGETNUM); }
    | tTREEBOX tGETNUM string_expression ',' string_expression ',' expression %prec tEQU { create_function(fn::TREEBOXGETOPT); }
    | tCOLUMNBOX tCOUNT string_expression %prec UMINUS { create_function(fn::COLUMNBOXCOUNT); }
    | tCOLUMNBOX tGETNUM string_expression %prec UMINUS { create_function(fn::COLUMNBOXGETNUM); }
    ;

family_string_function: tLISTBOX tGET string_expression ',' expression %prec tEQU { create_function(fn::LISTBOXGET_S); }
    | tDROPBOX tGET string_expression ',' expression %prec tEQU { create_function(fn::DROPBOXGET_S); }
    | tTREEBOX tGET string_expression ',' expression %prec tEQU { create_function(fn::TREEBOXGET_S); }
    | tCOLUMNBOX tGET string_expression ',' expression ',' expression %prec tEQU { create_function(fn::COLUMNBOXGET_S); }
    ;
