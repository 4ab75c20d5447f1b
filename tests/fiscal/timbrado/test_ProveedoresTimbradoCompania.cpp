// The providers of a company and branch as the settings window stores
// them, on each engine: inserts then updates, passwords sealed and only
// replaced when typed twice, the old cipher sealed again, the right.
#include <gtest/gtest.h>

#include "EmpresasCFDIDePrueba.h"
#include "PACDePrueba.h"
#include "cfdi/MotorTimbrado.h"
#include "cfdi/ProveedoresTimbradoCompania.h"
#include "cifrado/clsEncriptor.h"

namespace {

class ProveedoresTimbradoPrueba : public EmpresasCFDIDePrueba {
 protected:
  std::unique_ptr<ProveedoresTimbradoCompania> Cargar(bool permitido = true) {
    auto p = std::make_unique<ProveedoresTimbradoCompania>(db_, QStringLiteral("MX1"), QStringLiteral("S1"),
                                                           [permitido] { return permitido; });
    EXPECT_TRUE(p->Cargar(motor_));
    return p;
  }
  QVariant Campo(qint32 idPAC, const QString& columna) {
    return Valor(QStringLiteral("SELECT ") + columna +
                     QStringLiteral(" FROM MXPAC WHERE idCompania = 'MX1' AND idSedeCompania = 'S1' AND idPAC = ?"),
                 {idPAC});
  }
  MotorTimbrado motor_{*CatalogoProveedoresTimbrado::Leer(cfdi_prueba::CatalogoDePrueba())};
};

TEST_P(ProveedoresTimbradoPrueba, PrimeroInsertaLuegoActualiza) {
  auto p = Cargar();
  ASSERT_EQ(p->Entradas().size(), 3);
  auto* e = p->PorNumero(2);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->datos.nombre, QStringLiteral("Dos"));
  EXPECT_TRUE(e->campos.rfcCliente);
  EXPECT_EQ(e->peso, ProveedoresTimbradoCompania::kPesoPredeterminado);
  e->activo = true;
  e->peso = 0;
  e->usuario = QStringLiteral("usuario");
  e->claveNueva = e->confirmacion = QStringLiteral("s3creta");
  e->rfcCliente = QStringLiteral("AAA010101AAA");
  e->cambiado = true;
  ASSERT_EQ(p->Guardar(), ProveedoresTimbradoCompania::Resultado::Guardado) << p->UltimoError().toStdString();
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 1);
  const QString clave = Campo(2, QStringLiteral("Clave")).toString();
  EXPECT_TRUE(SecretosInstalacion::esSellado(clave));
  EXPECT_FALSE(clave.contains(QStringLiteral("s3creta")));
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(clave), QStringLiteral("s3creta"));
  EXPECT_TRUE(Campo(2, QStringLiteral("RFCTI")).isNull());

  // Read back: the password is known to exist, never handed out; a change
  // elsewhere keeps it; an empty user becomes Null.
  auto q = Cargar();
  e = q->PorNumero(2);
  EXPECT_TRUE(e->almacenado);
  EXPECT_TRUE(e->tieneClave);
  EXPECT_TRUE(e->claveNueva.isEmpty());
  EXPECT_TRUE(e->activo);
  EXPECT_EQ(e->peso, 0);
  e->usuario.clear();
  e->peso = 7;
  e->cambiado = true;
  ASSERT_EQ(q->Guardar(), ProveedoresTimbradoCompania::Resultado::Guardado);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 1);
  EXPECT_EQ(Campo(2, QStringLiteral("Peso")).toInt(), 7);
  EXPECT_TRUE(Campo(2, QStringLiteral("Usuario")).isNull());
  EXPECT_EQ(Campo(2, QStringLiteral("Clave")).toString(), clave);

  // Typed twice, it is replaced.
  e->claveNueva = e->confirmacion = QStringLiteral("nueva");
  e->cambiado = true;
  ASSERT_EQ(q->Guardar(), ProveedoresTimbradoCompania::Resultado::Guardado);
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(Campo(2, QStringLiteral("Clave")).toString()),
            QStringLiteral("nueva"));
}

TEST_P(ProveedoresTimbradoPrueba, ClavesDistintasNoGuardanNada) {
  auto p = Cargar();
  auto* uno = p->PorNumero(1);
  uno->usuario = QStringLiteral("u1");
  uno->cambiado = true;
  auto* tres = p->PorNumero(3);
  tres->confirmacion = QStringLiteral("solo la confirmacion");
  tres->cambiado = true;
  qint32 conError = 0;
  EXPECT_EQ(p->Guardar(&conError), ProveedoresTimbradoCompania::Resultado::ClavesNoCoinciden);
  EXPECT_EQ(conError, 3);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 0);
}

TEST_P(ProveedoresTimbradoPrueba, SinElPermisoNoSeGuarda) {
  auto p = Cargar(false);
  p->PorNumero(1)->activo = true;
  p->PorNumero(1)->cambiado = true;
  EXPECT_EQ(p->Guardar(), ProveedoresTimbradoCompania::Resultado::SinPermiso);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 0);
}

TEST_P(ProveedoresTimbradoPrueba, LaClaveDelCifradoAntiguoSeSellaAlGuardar) {
  PAC(QStringLiteral("MX1"), 1, true, 2, QStringLiteral("u"), clsEncriptor().Encrypt(QStringLiteral("vieja")));
  // A provider the catalogue no longer has is left as it is.
  PAC(QStringLiteral("MX1"), 9, true, 0, QStringLiteral("x"), QStringLiteral("no se toca"));
  auto p = Cargar();
  EXPECT_TRUE(p->PorNumero(1)->tieneClave);
  EXPECT_FALSE(p->PorNumero(9));
  ASSERT_EQ(p->Guardar(), ProveedoresTimbradoCompania::Resultado::Guardado);
  const QString clave = Campo(1, QStringLiteral("Clave")).toString();
  EXPECT_TRUE(SecretosInstalacion::esSellado(clave));
  EXPECT_EQ(ProveedoresTimbradoCompania::AbrirClave(clave), QStringLiteral("vieja"));
  EXPECT_EQ(Campo(1, QStringLiteral("Peso")).toInt(), 2);
  EXPECT_EQ(Campo(9, QStringLiteral("Clave")).toString(), QStringLiteral("no se toca"));
}

// Everything changed goes in one transaction: a statement that fails
// leaves none of the entries stored.
TEST_P(ProveedoresTimbradoPrueba, UnaFallaNoDejaNadaAMedias) {
  PAC(QStringLiteral("MX1"), 1, false, 4, QStringLiteral("u"), SecretosInstalacion::sellar(QStringLiteral("c")));
  auto p = Cargar();
  p->PorNumero(1)->activo = true;
  p->PorNumero(1)->cambiado = true;
  // The second entry's new row cannot be written: on the server its RFC TI
  // is longer than the column takes; SQLite takes any length, so a trigger
  // refuses the insert there.
  p->PorNumero(2)->rfcTI = QString(5000, u'X');
  p->PorNumero(2)->cambiado = true;
  if (motor() == MotorPrueba::SQLite)
    Sql(QStringLiteral("CREATE TRIGGER MXPAC_NoInsertar BEFORE INSERT ON MXPAC BEGIN SELECT RAISE(ABORT, 'no'); END"));
  EXPECT_EQ(p->Guardar(), ProveedoresTimbradoCompania::Resultado::Fallo);
  EXPECT_EQ(Campo(1, QStringLiteral("Activo")).toInt(), 0);
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MXPAC")), 1);
}

VELMORA_EN_CADA_MOTOR(ProveedoresTimbradoPrueba);

}  // namespace
