-- Sieve of Eratosthenes over an array, repeated.
local size = 100000
local flags = {}
local primes = 0
for pass = 1, 12 do
  for i = 2, size do flags[i] = 1 end
  primes = 0
  for i = 2, size do
    if flags[i] ~= 0 then
      primes = primes + 1
      for j = i * i, size, i do flags[j] = 0 end
    end
  end
end
print("sieve " .. primes)
