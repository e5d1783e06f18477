# An image named by a relative path is looked for in the program's folder
# first, whatever the current directory, then where the path leads from the
# current directory.
mkdir -p app elsewhere
cat > app/make.qor <<'PROGRAM'
bitmap 4, 4, "b"
draw set "HighColor", 255, 0, 0, "b"
draw rect 0,0 to 3,3, "b"
print bitmap save "b", "red.png", "png"
exit
PROGRAM
cat > app/show.qor <<'PROGRAM'
window open 100,100 to 199,199, "w", "Relative"
print "beside the program: ", draw image 0,0, "red.png", "w"
print "in the current directory: ", draw image 10,0, "green.png", "w"
print "nowhere: ", draw image 20,0, "blue.png", "w"
exit
PROGRAM
(cd app && $QOR make.qor)
cp app/red.png elsewhere/green.png
cd elsewhere && $QOR ../app/show.qor
echo "status $?"
