/* Buttons and simple controls. */
%%
family_statement: tBUTTON coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createbutton); }
    ;
