# Writes the service worker with a cache named after the page's files, so
# that a new build replaces what browsers keep: cmake -DIN= -DOUT= -DFILES=
set(hashes "")
foreach(f IN LISTS FILES)
  file(SHA256 ${f} h)
  string(APPEND hashes ${h})
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 RUDENESS_WEB_HASH)
configure_file(${IN} ${OUT} @ONLY)
