# Programs started together draw different random numbers: ten started
# within a few milliseconds give ten different first numbers.
for i in 1 2 3 4 5 6 7 8 9 10; do "$QOR" -execute 'print ran()'; done > numbers.txt
echo "$(sort -u numbers.txt | wc -l) different of $(wc -l < numbers.txt)"
