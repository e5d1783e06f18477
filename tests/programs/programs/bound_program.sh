# Binding a program with a library into an executable and running the result
# elsewhere: the library travels inside, every word (even -help) reaches the
# program, documentation stays readable, and errors name the bound file with
# the program's own line numbers. Binding over the program itself is refused.
"$QOR" -bind app.qor app.qor > refuse.log 2>&1
echo "refused status $?"
sed "s|$QOR|QOR|" refuse.log
"$QOR" -bind app.bin app.qor > bind.log 2>&1
echo "bind status $?"
sed "s|$QOR|QOR|" bind.log
mkdir -p elsewhere
mv app.bin elsewhere/
rm greet.qor
cd elsewhere
./app.bin Ann -help "Bob Lee" > run.log 2>&1
echo "run status $?"
cat run.log
