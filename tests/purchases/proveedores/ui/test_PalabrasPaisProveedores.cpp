// The suppliers card on each engine for a company of each of the five
// countries, registered by the first-company wizard: the person kinds and
// domiciles are offered in the country's words, and the fiscal
// classification of Venezuela's VAT withholding is asked only of a
// Venezuelan company or of one that withholds VAT; the supplier keeps the
// same indexes and classification text in every country.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "../PruebaProveedores.h"
#include "EntornoTemporal.h"
#include "ImpuestosDelPais.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "nucleo/Core.h"
#include "ui/frmProveedores.h"

namespace {

// The session's company, of the country the case names, withholding VAT as
// its stored row says.
class CompaniaDelProveedor : public ServiciosCompania {
 public:
  CompaniaDelProveedor() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDelProveedor() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  CompaniaDelProveedor(const CompaniaDelProveedor&) = delete;
  CompaniaDelProveedor& operator=(const CompaniaDelProveedor&) = delete;
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
  bool RetieneIVAAProveedores() const override { return retiene; }
  QString pais;
  bool retiene = false;
};

class PalabrasPaisProveedores : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosIdentidadFiscal>(&identidades_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    PruebaProveedores::TearDown();
  }
  QStringList textos(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }

  FabricaIdentidadFiscal identidades_;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};

TEST_P(PalabrasPaisProveedores, CadaPaisNombraPersoneriaYDomicilioConSusPalabras) {
  struct Caso {
    const char* pais;
    bool retieneEnLaTarjeta;  // the tax card set the company to withhold VAT
    QStringList personas;
    QStringList domicilios;
    bool clasificacion;  // the fiscal classification is asked
  };
  const QStringList venezolanos{QStringLiteral("Domiciliado/Residente"), QStringLiteral("No Domiciliado/Residente")};
  const QStringList residentes{QStringLiteral("Residente"), QStringLiteral("No Residente")};
  const QStringList natural{QStringLiteral("P. Natural"), QStringLiteral("P. Jurídica")};
  const Caso casos[] = {
      {"VE", false, natural, venezolanos, true},
      {"VE", true, natural, venezolanos, true},
      {"DO", false, {QStringLiteral("P. Física"), QStringLiteral("P. Jurídica")}, residentes, false},
      {"MX", false, {QStringLiteral("P. Física"), QStringLiteral("P. Moral")}, residentes, false},
      {"MX", true, {QStringLiteral("P. Física"), QStringLiteral("P. Moral")}, residentes, true},
      {"CO", false, natural, residentes, false},
      {"PA", false, natural, residentes, false},
  };
  CompaniaDelProveedor compania;
  for (const Caso& c : casos) {
    const QString pais = QString::fromLatin1(c.pais);
    SCOPED_TRACE(std::string(c.pais) + (c.retieneEnLaTarjeta ? " withholding" : ""));
    sql("DELETE FROM Impuestos");
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    // A new company withholds nothing until its tax card says so; the last
    // case's card does not stay.
    sql(QStringLiteral("UPDATE Companias SET RetieneIVAAProveedores = ") + (c.retieneEnLaTarjeta ? u'1' : u'0'));
    compania.pais = pais;
    compania.retiene = valor(QStringLiteral("SELECT RetieneIVAAProveedores FROM Companias WHERE idCompania = 'DEF'"))
                           .toInt() != 0;

    auto f = std::make_unique<frmProveedores>();
    f->show();
    f->LlenarCodigo();
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("P1"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(textos(f->cmbTipoProveedor()), c.personas);
    EXPECT_EQ(textos(f->cmbDomicilioProveedor()), c.domicilios);
    EXPECT_EQ(f->cmbTipoFiscalProveedor()->isVisible(), c.clasificacion);
    ASSERT_NE(f->lblTipoFiscalProveedor(), nullptr);
    EXPECT_EQ(f->lblTipoFiscalProveedor()->isVisible(), c.clasificacion);

    // A natural person abroad keeps the same indexes and the classification
    // it had, whatever the words.
    f->cmbTipoProveedor()->setCurrentIndex(0);
    f->cmbDomicilioProveedor()->setCurrentIndex(1);
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    f->bGuardar()->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT PersoneriaProveedor FROM Proveedores WHERE idProveedor = 'P1'")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT DomicilioProveedor FROM Proveedores WHERE idProveedor = 'P1'")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TipoFiscalProveedor FROM Proveedores WHERE idProveedor = 'P1'")).toString(),
              QStringLiteral("S.R."));
    sql("UPDATE Proveedores SET PersoneriaProveedor = 1, DomicilioProveedor = 0 WHERE idProveedor = 'P1'");
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PalabrasPaisProveedores);
