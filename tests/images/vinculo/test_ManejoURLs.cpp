// The old split of a web address into server and path: only slashes and
// "%20" are looked at, so a port stays with the server, a query with the
// path, and an address without a scheme loses its first segment.
#include <gtest/gtest.h>

#include "ManejoURLs.h"

TEST(ManejoURLs, ServidorYArchivoDeCadaForma) {
  const struct {
    const char* url;
    const char* servidor;
    const char* archivo;
    const char* nombre;
  } casos[] = {
      {"http://fotos.example.com/carpeta/mi%20foto.jpg", "fotos.example.com", "carpeta/mi foto.jpg", "mi foto.jpg"},
      {"https://srv/a/b/c.png", "srv", "a/b/c.png", "c.png"},
      {"http:\\\\srv\\dir\\img.gif", "srv", "dir/img.gif", "img.gif"},
      {"http:////srv//dir//x.jpg", "srv", "/dir//x.jpg", "x.jpg"},
      {"http://srv:8080/x.jpg", "srv:8080", "x.jpg", "x.jpg"},
      {"http://srv/img.php?id=5&t=a%20b", "srv", "img.php?id=5&t=a b", "img.php?id=5&t=a b"},
      {"http://srv/dir/", "srv", "dir", "dir"},
      {"http://srv/dir///", "srv", "dir", "dir"},
      {"http://srv", "srv", "srv", "srv"},
      {"srv/dir/x.jpg", "dir", "x.jpg", "x.jpg"},
      {"srv", "srv", "srv", "srv"},
      {"", "", "", ""},
      {"http://srv/a%2520b", "srv", "a%2520b", "a%2520b"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    const QString url = QString::fromUtf8(c.url);
    EXPECT_EQ(ManejoURLs::URL_ObtenerServidor(url), QString::fromUtf8(c.servidor));
    EXPECT_EQ(ManejoURLs::URL_ObtenerArchivo(url, false), QString::fromUtf8(c.archivo));
    EXPECT_EQ(ManejoURLs::URL_ObtenerArchivo(url, true), QString::fromUtf8(c.nombre));
  }
}
