// A sale in an installation that has no tax to charge, in each country, on
// both engines: the user is told, in the country's words, that the sale
// would go without tax and chooses, before anything is written; a company
// that starts with its wizard's rates is asked nothing.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "venta/ValidacionVentaAplicacion.h"

namespace {

class VentaSinImpuestos : public PruebaConEsquema {
 protected:
  PaisDePrueba compania;
  MensajesGuionados mensajes;
};

TEST_P(VentaSinImpuestos, SeAvisaEnLasPalabrasDelPaisYSoloSiNoHayNingunaTasa) {
  struct Caso {
    const char* pais;
    const char* siglas;
  };
  for (const Caso& c : {Caso{"VE", "I.V.A."}, Caso{"DO", "ITBIS"}, Caso{"MX", "I.V.A."}, Caso{"CO", "I.V.A."},
                        Caso{"PA", "ITBMS"}}) {
    SCOPED_TRACE(c.pais);
    compania.pais = QString::fromLatin1(c.pais);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Impuestos")));
    ValidacionVentaAplicacion validacion([this] { return &db_; });

    mensajes.limpiar();
    mensajes.responder(vb::No).responder(vb::Yes);
    EXPECT_FALSE(validacion.VentaSinImpuestoOK());
    EXPECT_TRUE(validacion.VentaSinImpuestoOK());
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    const QString texto = mensajes.ultima().texto;
    EXPECT_EQ(texto, ValidacionVentaAplicacion::TextoVentaSinImpuesto(QString::fromLatin1(c.siglas)));
    EXPECT_TRUE(texto.contains(QString::fromLatin1(c.siglas))) << texto.toStdString();
    EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    EXPECT_EQ(db_.NivelTransaccion(), 0);

    // Rows that are there but none of them active are no tax either.
    ASSERT_TRUE(ImpuestosPrimeraCompania::RegistrarPropuestas(db_, compania.pais));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Impuestos SET Activo = 0")));
    mensajes.limpiar();
    mensajes.responder(vb::No);
    EXPECT_FALSE(validacion.VentaSinImpuestoOK());

    // The company as its wizard starts it: nothing asked.
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Impuestos")));
    ASSERT_TRUE(ImpuestosPrimeraCompania::RegistrarPropuestas(db_, compania.pais));
    mensajes.limpiar();
    EXPECT_TRUE(validacion.VentaSinImpuestoOK());
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

VELMORA_EN_CADA_MOTOR(VentaSinImpuestos);

}  // namespace
