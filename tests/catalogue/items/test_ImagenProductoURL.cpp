// The picture addresses an online product result may bring, and the size
// cap of their download.
#include <gtest/gtest.h>

#include "items/ImagenProductoURL.h"

namespace {

using V = ImagenProductoURL::Veredicto;

struct CasoURL {
  const char* url;
  V esperado;
};

const CasoURL kURLs[] = {
    {"http://img.example.com/p/7501.jpg", V::Admitida},
    {"HTTPS://img.example.com/p/7501.png?x=1", V::Admitida},
    {"  https://img.example.com/a.jpg  ", V::Admitida},
    {"", V::Vacia},
    {"   ", V::Vacia},
    {"file:///etc/passwd", V::EsquemaNoPermitido},
    {"ftp://img.example.com/a.jpg", V::EsquemaNoPermitido},
    {"javascript:alert(1)", V::EsquemaNoPermitido},
    {"data:image/png;base64,AAAA", V::EsquemaNoPermitido},
    {"/home/ana/foto.jpg", V::Invalida},
    {"img.example.com/a.jpg", V::Invalida},
    {"http:///a.jpg", V::SinServidor},
    {"http://exa mple.com/a.jpg", V::Invalida},
};

TEST(ImagenProductoURL, SoloHttpYHttpsDeUnServidor) {
  for (const CasoURL& c : kURLs)
    EXPECT_EQ(ImagenProductoURL::Revisar(QString::fromLatin1(c.url)), c.esperado) << c.url;
}

TEST(ImagenProductoURL, ElTamanoTieneTope) {
  const qint64 tope = ImagenProductoURL::kMaximoBytesPredeterminado;
  const struct {
    qint64 bytes;
    // A size of -1 is admitted. The cap itself still passes and one byte more does not, and the
    // last case also keeps the default cap below 50 MB.
    bool admitido;
  } casos[] = {{-1, true}, {0, true}, {tope, true}, {tope + 1, false}, {50LL * 1024 * 1024, false}};
  for (const auto& c : casos) EXPECT_EQ(ImagenProductoURL::TamanoAdmitido(c.bytes), c.admitido) << c.bytes;
  // The second argument replaces the default cap, so 101 bytes exceed 100.
  EXPECT_FALSE(ImagenProductoURL::TamanoAdmitido(101, 100));
}

}  // namespace
