/* Windows and views, their layout and queries, the message queue and the
   mouse and keyboard queries, shortcuts, drop zones, the cursor, message
   send, window count and localisation. A numeric form that ends in a text
   argument ends it before a "+", so that `view get "v", "width" + 10` adds
   to the answer; a text form takes the whole sum as its argument. */
%%
family_statement: tWINDOW tOPEN coordinates to coordinates ',' string_expression ',' string_expression { emit(cmd::OPENWIN); }
    | tWINDOW tCLOSE string_expression { emit(cmd::CLOSEWIN); }
    | tLAYOUT string_expression ',' string_expression { emit(cmd::setlayout); }
    | tWINDOW tSET string_expression ',' string_expression { emit(cmd::winset4); }
    | tWINDOW tSET string_expression ',' string_expression ',' string_expression { emit(cmd::winset1); }
    | tWINDOW tSET string_expression ',' string_expression ',' expression ',' expression { emit(cmd::winset3); }
    | tDRAW tSET string_expression ',' expression ',' expression ',' expression ',' string_expression { emit(cmd::winset2); }
    | tVIEW coordinates to coordinates ',' string_expression ',' string_expression { emit(cmd::view); }
    | tVIEW tREMOVE string_expression { emit(cmd::winclear); }
    | tBOXVIEW coordinates to coordinates ',' string_expression ',' string_expression ',' expression ',' string_expression { emit(cmd::boxview); }
    | tVIEW tDROPZONE string_expression { emit(cmd::dropzone); }
    | tSHORTCUT string_expression ',' string_expression ',' string_expression { emit(cmd::shortcut); }
    | tMOUSE tSET string_expression { emit(cmd::mouseset); }
    | tLOCALIZE { emit(cmd::localize); }
    | tLOCALIZE string_expression { emit(cmd::localize2); }
    ;

family_function: tWINDOW tCOUNT { create_function(fn::NUMWINDOWS); }
    | tWINDOW tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::WINDOWGETNUM); }
    | tVIEW tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::VIEWGETNUM); }
    | tISMOUSEIN string_expression %prec UMINUS { create_function(fn::ISMOUSEIN); }
    | tNUMMESSAGE tMSEND string_expression ',' string_expression %prec UMINUS { create_function(fn::MESSAGESEND); }
    ;

family_string_function: tMOUSE tMESSAGE string_expression %prec tOR { create_function(fn::MOUSEMESSAGE_S); }
    | tKEYBOARD tMESSAGE string_expression %prec tOR { create_function(fn::KEYBOARDMESSAGE_S); }
    ;
