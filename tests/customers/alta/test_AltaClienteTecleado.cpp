// An unknown customer code typed in a document's customer box is offered
// for adding only as a tax id of the company's country, in each of the five
// countries, and its blanks (which the code box turns into "_") count.
#include <gtest/gtest.h>

#include "IdentificacionesDePaises.h"
#include "PaisDePrueba.h"
#include "ui/AltaClienteTecleado.h"

TEST(AltaClienteTecleado, SoloUnaIdentificacionFiscalDelPaisSeOfrece) {
  PaisDePrueba compania;
  for (const IdentificacionDePais& c : kIdentificacionesDePaises) {
    SCOPED_TRACE(c.pais);
    compania.pais = QString::fromLatin1(c.pais);
    const QString valido = QString::fromLatin1(c.valido).toUpper().replace(u' ', u'_');
    EXPECT_TRUE(AltaClienteTecleado::EsIdentificacionFiscal(valido)) << valido.toStdString();
    EXPECT_TRUE(AltaClienteTecleado::EsIdentificacionFiscal(QString::fromLatin1(c.guardado)));
    EXPECT_FALSE(AltaClienteTecleado::EsIdentificacionFiscal(QString::fromLatin1(c.invalido)));
    for (const char* otro : {"", "CLIENTE_NUEVO", "DEF"})
      EXPECT_FALSE(AltaClienteTecleado::EsIdentificacionFiscal(QString::fromLatin1(otro))) << otro;
  }
}
