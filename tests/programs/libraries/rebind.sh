# A bound executable bound again: the copied interpreter then holds the
# earlier program and trailer, and only the trailer at the very end counts.
# Binding reports name the interpreter by its path, shown here as QOR.
bind() { "$QOR" -bind "$@" 2>&1 >/dev/null | sed "s|$QOR|QOR|" >&2; }
cat > one.qor <<'END'
if peek$("argument") = "again" then
  bind "two"
  print "bound again"
else
  print "program one, bound: ", peek("isbound")
endif
END
printf 'print "program two"\n' > two.qor
bind one one.qor
./one
# The BIND statement of a bound program binds that program once more.
./one again
echo "status $?"
cmp -n $(wc -c < one) one two && echo "two starts with all of one"
./two
# A newer program appended by hand after the trailer of one.
{
    cat one
    printf '\nimport main\n\nimport __END_OF_IMPORT\n'
    cat two.qor
} > three
count=$(( $(wc -c < three) - $(wc -c < one) ))
printf '\nend\nrem %08d\nrem __DaXoLiN_MaGiC_CoOkIe__\n' $count >> three
chmod +x three
./three
