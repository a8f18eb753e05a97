// The program that proves the rules link without the engine.
#ifdef WITH_MAIN
int main() {}
#endif
