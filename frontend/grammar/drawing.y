/* Drawing into views, bitmaps and canvases: text, lines, dots, rectangles,
   circles, ellipses and curves, the drawing state (outline and pattern,
   alpha, fonts, colours by name), the text metrics and font lists; then the
   off-screen bitmaps, canvases, images, screenshots and saving. (The colour
   form with three numbers, "draw set s, n, n, n, s", is a window-set form
   and lives with the windows.) As there, a numeric form that ends in a text
   argument ends it before a "+", and a text form takes the whole sum. A
   "draw get" with two texts followed by a "," is the form with three (the
   core grammar's "," comes before the end of a short form). */
%%
family_statement: tDRAW tTEXT coordinates ',' string_expression ',' string_expression { emit(cmd::drawtext); }
    | tDRAW tRECT coordinates to coordinates ',' string_expression { emit(cmd::drawrect); }
    | tDRAW tFLUSH string_expression { emit(cmd::drawclear); }
    | tDRAW tSET string_expression ',' string_expression { emit(cmd::drawset1); }
    | tDRAW tSET expression ',' string_expression { emit(cmd::drawset2); }
    | tDRAW tSET string_expression ',' expression { emit(cmd::drawset3); }
    | tDRAW tSET string_expression ',' string_expression ',' string_expression { emit(cmd::drawset4); }
    | tDRAW tDOT coordinates ',' string_expression { emit(cmd::drawdot); }
    | tDRAW tLINE coordinates to coordinates ',' string_expression { emit(cmd::drawline); }
    | tDRAW tCIRCLE coordinates ',' expression ',' string_expression { emit(cmd::drawcircle); }
    | tDRAW tELLIPSE coordinates ',' expression ',' expression ',' string_expression { emit(cmd::drawellipse); }
    | tDRAW tCURVE coordinates ',' coordinates ',' coordinates ',' coordinates ',' string_expression { emit(cmd::drawcurve); }
    | tBITMAP coordinates ',' string_expression { emit(cmd::bitmap); }
    | tBITMAP tGETNUM coordinates to coordinates ',' string_expression ',' string_expression { emit(cmd::bitmapget); }
    | tBITMAP tGETNUM expression ',' string_expression ',' string_expression { emit(cmd::bitmapget2); }
    | tBITMAP tGETNUM string_expression ',' string_expression ',' string_expression { emit(cmd::bitmapgeticon); }
    | tDRAW tBITMAP coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::bitmapdraw); }
    | tDRAW tBITMAP coordinates tTO coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::bitmapdraw2); }
    | tDRAW tBITMAP coordinates ',' coordinates ',' string_expression ',' string_expression ',' string_expression { emit(cmd::bitmapdraw2); }
    | tBITMAP tREMOVE string_expression { emit(cmd::bitmapremove); }
    | tSCREENSHOT coordinates to coordinates ',' string_expression { emit(cmd::screenshot); }
    | tCANVAS coordinates to coordinates ',' string_expression ',' string_expression { emit(cmd::canvas); }
    ;

family_function: tDRAW tGETNUM string_expression ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWGET1); }
    | tDRAW tGETNUM string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWGET2); }
    | tDRAW tGETNUM coordinates ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWGET4); }
    | tDRAW tIMAGE coordinates ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWIMAGE); }
    | tDRAW tIMAGE coordinates tTO coordinates ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWIMAGE2); }
    | tDRAW tIMAGE coordinates ',' coordinates ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::DRAWIMAGE2); }
    | tSVG coordinates to coordinates ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::SVG); }
    | tBITMAP tSAVE string_expression ',' string_expression ',' string_expression %prec UMINUS { create_function(fn::BITMAPSAVE); }
    ;

family_string_function: tDRAW tGET string_expression %prec tOR { create_function(fn::DRAWGET3_S); }
    ;
