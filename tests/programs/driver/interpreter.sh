# The interpreter is the running executable, whatever argv[0] says: a file
# in the current folder with the command's name is not copied by -bind, a
# bound program on the PATH runs its own program beside a file of its name,
# and one started under an unknown name still finds its program.
mkdir bin work
cp "$QOR" bin/qor
printf 'print "bound, ", peek$("argument")\n' > work/prog.qor
cd work
echo 'not an interpreter' > qor
PATH="$PWD/../bin:$PATH" qor -bind app prog.qor 2> /dev/null
echo "bind status $?"
./app one
mv app ../bin/app
echo 'print "not this one"' > app
PATH="$PWD/../bin:$PATH" app two
bash -c 'exec -a nosuchname ../bin/app three'
