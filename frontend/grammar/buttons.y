/* Buttons and simple controls: push and image buttons, check boxes, radio
   buttons, text controls, static texts, sliders, colour controls, spin
   controls, calendars, hyperlink labels, status bars, tooltips and the
   option statements that change any control. A numeric function ending in a
   text argument ends it before a "+" (`slider get "s" + 1` adds to the
   answer); a text function takes the whole sum as its argument. The two TEXT
   forms spell out "to" and "," so that the parser can tell the text of the
   first from the coordinate of the second by what follows it. */
%%
family_statement: tBUTTON coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createbutton); }
    | tBUTTON tIMAGE coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::buttonimage); }
    | tCHECKBOX coordinates ',' string_expression ',' string_expression ',' expression ',' string_expression { emit(cmd::createcheckbox); }
    | tCHECKBOX tIMAGE coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression ',' expression ',' string_expression { emit(cmd::checkboximage); }
    | tCHECKBOX tSET string_expression ',' expression { emit(cmd::checkboxset); }
    | tRADIOBUTTON coordinates ',' string_expression ',' string_expression ',' expression ',' string_expression { emit(cmd::createradiobutton); }
    | tRADIOBUTTON tSET string_expression ',' expression { emit(cmd::radioset); }
    | tTEXTCONTROL coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createtextcontrol); }
    | tTEXTCONTROL tSET string_expression ',' string_expression { emit(cmd::textcontrol2); }
    | tTEXTCONTROL tSET string_expression ',' expression { emit(cmd::textcontrol3); }
    | tTEXTCONTROL tCLEAR string_expression { emit(cmd::textcontrol4); }
    | tTEXT coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::createtext); }
    | tTEXT coordinates tTO coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::text2); }
    | tTEXT coordinates ',' coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::text2); }
    | tTEXT tSET string_expression ',' string_expression { emit(cmd::textalign); }
    | tSLIDER coordinates to coordinates ',' string_expression ',' string_expression ',' expression ',' expression ',' string_expression { emit(cmd::slider1); }
    | tSLIDER coordinates to coordinates ',' string_expression ',' string_expression ',' expression ',' expression ',' string_expression ',' string_expression { emit(cmd::slider2); }
    | tSLIDER tLABEL string_expression ',' string_expression ',' string_expression { emit(cmd::slider3); }
    | tSLIDER tSET string_expression ',' string_expression ',' expression { emit(cmd::slider4); }
    | tSLIDER tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::slider5); }
    | tSLIDER tSET string_expression ',' expression { emit(cmd::slider6); }
    | tOPTION tSET string_expression ',' string_expression ',' string_expression { emit(cmd::option1); }
    | tOPTION tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::option2); }
    | tOPTION tSET string_expression ',' string_expression { emit(cmd::option4); }
    | tOPTION tSET string_expression ',' string_expression ',' expression { emit(cmd::option5); }
    | tOPTION tSET string_expression ',' string_expression ',' expression ',' expression { emit(cmd::option3); }
    | tCOLORCONTROL coordinates ',' string_expression ',' string_expression { emit(cmd::colorcontrol1); }
    | tCOLORCONTROL tSET string_expression ',' expression ',' expression ',' expression { emit(cmd::colorcontrol2); }
    | tTOOLTIP string_expression ',' string_expression { emit(cmd::tooltip); }
    | tTOOLTIP tCOLOUR string_expression ',' expression ',' expression ',' expression { emit(cmd::tooltipcolor); }
    | tCALENDAR coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::calendar1); }
    | tCALENDAR tSET string_expression ',' string_expression { emit(cmd::calendar3); }
    | tSTATUSBAR coordinates to coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::statusbar); }
    | tSTATUSBAR tSET string_expression ',' string_expression ',' string_expression ',' expression { emit(cmd::statusbarset); }
    | tSPINCONTROL coordinates ',' string_expression ',' string_expression ',' expression ',' expression ',' expression ',' string_expression { emit(cmd::spincontrol1); }
    | tSPINCONTROL tSET string_expression ',' expression { emit(cmd::spincontrol2); }
    | tTEXTURL coordinates ',' string_expression ',' string_expression ',' string_expression ',' string_expression { emit(cmd::texturl1); }
    | tTEXTURL tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression { emit(cmd::texturl2); }
    ;

family_function: tSPINCONTROL tGETNUM string_expression %prec UMINUS { create_function(fn::SPINCONTROLGET); }
    | tSLIDER tGETNUM string_expression %prec UMINUS { create_function(fn::SLIDERGET); }
    | tCOLORCONTROL tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::COLORCONTROLGET); }
    ;

family_string_function: tTEXTCONTROL tGET string_expression %prec tOR { create_function(fn::TEXTCONTROLGET_S); }
    | tCALENDAR tGET string_expression %prec tOR { create_function(fn::CALENDARGET_S); }
    ;
