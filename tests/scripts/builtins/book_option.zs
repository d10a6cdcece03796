' Options that ask for a book or for metadata are the runtime's: zsrun refuses them.
