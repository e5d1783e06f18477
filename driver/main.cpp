// Placeholder process entry until the driver lands.
int main() { return 0; }
