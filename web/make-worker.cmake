# Writes the service worker with the page's files to keep and a cache named
# after their contents, so that a new build replaces what browsers keep:
# cmake -DIN= -DOUT= -DFILES=
set(hashes "")
set(RUDENESS_WEB_FILES "'./'")
foreach(f IN LISTS FILES)
  file(SHA256 ${f} h)
  string(APPEND hashes ${h})
  get_filename_component(name ${f} NAME)
  string(APPEND RUDENESS_WEB_FILES ", '${name}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 RUDENESS_WEB_HASH)
configure_file(${IN} ${OUT} @ONLY)
