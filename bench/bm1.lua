-- Rugg/Feldman BM1: an empty FOR loop.
local last = 6000000
for k = 1, last do
end
print("bm1 " .. last + 1)
