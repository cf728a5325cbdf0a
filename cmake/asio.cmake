# asio decides between aligned_alloc/free and operator new/delete from a libstdc++ macro
# that is defined only once a standard header was included. A file that includes asio
# first therefore compiles the other pair, and the linker keeps one inline definition for
# all: memory from aligned_alloc then goes to operator delete. One choice for every file.
target_compile_definitions(rt PUBLIC ASIO_DISABLE_STD_ALIGNED_ALLOC=1)
