// The desktop program: the game library in a window.
int main() { return 0; }
