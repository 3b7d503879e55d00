return "Good morning from the patched scripts."
