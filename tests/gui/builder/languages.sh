# The builder speaks the user's language: with LANGUAGE=de its menus,
# buttons, lists and messages are German, and the translated menu messages
# still act (About, Quit); with LANGUAGE=en the English file rewords some
# texts. Another language keeps the program's own texts.
. "$QOR_SOURCE_DIR/tests/gui/builder/builder.inc"
cat > german.script <<'SCRIPT'
wait create
sync
items qorBuilder Programm
items qorBuilder Programm Dokumentation
items qorBuilder Vorlagen
items qorBuilder Einstellungen
report create
report select_svg
report select_projectfolder
click create
click close
menu qorBuilder Programm Über
wait Beenden_View_Ueber
report View_Ueber
report Beenden_View_Ueber
click Beenden_View_Ueber
menu qorBuilder Programm Beenden
SCRIPT
LANGUAGE=de QOR_TEST_SCRIPT=german.script "$builder"
echo "status $?"
cat > english.script <<'SCRIPT'
wait create
sync
items qorBuilder Settings
click create
report View_Info
click close
menu qorBuilder Program Quit
SCRIPT
LANGUAGE=en_GB QOR_TEST_SCRIPT=english.script "$builder"
echo "status $?"
LANGUAGE=fr QOR_TEST_SCRIPT=english.script "$builder"
echo "status $?"
