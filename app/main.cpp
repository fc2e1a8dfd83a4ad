// Entry point. The shell (start-up, frame loop, shutdown) lives in app/.
int main() { return 0; }
