# Read by cpack when it runs: the time stamp that the packages' files and
# archive members carry, fixed when the tree was configured.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LDESOLVE_SOURCE_DATE_EPOCH}")
