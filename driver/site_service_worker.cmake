# Writes the web site's service worker (sw.js) from its template: the
# list of the site's files and a version that changes whenever one of
# them does, so a browser that keeps the site fetches it anew.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service_worker.js.in> -P site_service_worker.cmake
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(hashes "")
set(quoted "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 KORINDEL_SITE_VERSION)
list(JOIN quoted ", " KORINDEL_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
