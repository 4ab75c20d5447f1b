// The purchase window on each engine for a company of each of the five
// countries, with the rates its first-company wizard gives it (and a
// Venezuelan one whose general plus additional rate was set on the tax
// card): each rate class of the company shows its base and tax boxes with
// its own rate in their captions and in the import rate list; a class the
// company has no rate for is not offered, never shown as a class at 0 %.
// The classes and the rate are named in the country's words.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "EsquemaDePrueba.h"
#include "ImpuestosDelPais.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "entorno/RegionalVelmora.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/AlmacenTasasImpuesto.h"
#include "taxes/clsImpuesto.h"
#include "ui/frmCompras.h"

namespace {

// The session's company, of the country a case names.
class CompaniaDeLaCompra : public ServiciosCompania {
 public:
  CompaniaDeLaCompra() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDeLaCompra() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  CompaniaDeLaCompra(const CompaniaDeLaCompra&) = delete;
  CompaniaDeLaCompra& operator=(const CompaniaDeLaCompra&) = delete;
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
  QString pais;
};

class TitulosClasesCompra : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosIdentidadFiscal>(&identidades_);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'UNO')")));
    e_.db = &db_;
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("compras");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); };
    e_.sesion.loteAbierto = [](clsDB&) { return 0; };
    e_.permiso = [](qint32) { return true; };
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    PruebaConEsquema::TearDown();
  }

  FabricaIdentidadFiscal identidades_;
  EntornoCompras e_;
  MensajesGuionados mensajes_;
};

TEST_P(TitulosClasesCompra, CadaClaseDiceLaTasaDeLaEmpresa) {
  struct Caso {
    const char* pais;
    const char* terceraEnLaTarjeta;  // the general plus additional rate typed on the tax card
    const char* siglas;
    const char* tasas[3];  // each class's rate as the captions write it; null: the company has none
    const char* palabra;   // what the country calls a rate
    const char* clases[3];  // the import list's classes
  };
  const Caso casos[] = {
      {"VE", nullptr, "IVA", {"16", "8", nullptr}, "Alicuota", {"GENERAL", "REDUCIDA", "GENERAL MÁS ADICIONAL"}},
      {"VE", "0.31", "IVA", {"16", "8", "31"}, "Alicuota", {"GENERAL", "REDUCIDA", "GENERAL MÁS ADICIONAL"}},
      {"DO", nullptr, "ITBIS", {"18", "16", nullptr}, "Tasa", {"TASA GENERAL", "TASA REDUCIDA", "TASA ADICIONAL"}},
      {"MX", nullptr, "IVA", {"16", "8", "0"}, "Tasa", {"TASA GENERAL", "TASA REGIÓN FRONTERIZA", "TASA CERO"}},
      {"CO", nullptr, "IVA", {"19", "5", nullptr}, "Tarifa",
       {"TARIFA GENERAL", "TARIFA DIFERENCIAL", "TARIFA ADICIONAL"}},
      {"PA", nullptr, "ITBMS", {"7", "10", "15"}, "Tarifa",
       {"TARIFA GENERAL", "TARIFA LICORES Y HOSPEDAJE", "TARIFA TABACO"}},
  };
  CompaniaDeLaCompra compania;
  for (const Caso& c : casos) {
    const QString pais = QString::fromLatin1(c.pais);
    compania.pais = pais;
    SCOPED_TRACE(std::string(c.pais) + (c.terceraEnLaTarjeta ? " + card" : ""));
    {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Impuestos")));
    }
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    if (c.terceraEnLaTarjeta) {
      // The tax card's own save, as the shop saves it.
      clsImpuesto motor;
      ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, motor));
      DatosTasasImpuesto d;
      ASSERT_TRUE(AlmacenTasasImpuesto::Leer(db_, motor, d));
      d.alicuotas[2] = *TasaImpuesto::leerInvariante(QString::fromLatin1(c.terceraEnLaTarjeta));
      QString motivo;
      ASSERT_TRUE(AlmacenTasasImpuesto().Guardar(db_, d, QStringLiteral("DEF"), motivo)) << motivo.toStdString();
    }

    auto f = std::make_unique<frmCompras>(e_);
    f->show();
    ASSERT_TRUE(f->LlenarCodigo());
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("P01"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f->CampoMostrar() && f->Agregar());

    const QChar decimal = RegionalVelmora::locale().decimalPoint().front();
    const QString palabra = QString::fromLatin1(c.palabra);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblAlicuotaImportacion"))->text(),
              palabra + u' ' + QString::fromLatin1(c.siglas) + u':');
    for (int clase = 0; clase < 3; ++clase) {
      SCOPED_TRACE(clase);
      const char* tasa = c.tasas[clase];
      EXPECT_EQ(f->lblBi(clase)->isVisible(), tasa != nullptr);
      EXPECT_EQ(f->txtBI(clase)->isVisible(), tasa != nullptr);
      EXPECT_EQ(f->txtImpuesto(clase)->isVisible(), tasa != nullptr);
      EXPECT_EQ(f->lblImp(clase)->isVisible(), tasa != nullptr);
      QAbstractItemModel* lista = f->cmbModoAlicuotaImportacion()->model();
      const bool elegible = lista->flags(lista->index(clase, 0)) & Qt::ItemIsEnabled;
      EXPECT_EQ(elegible, tasa != nullptr);
      const QString entrada = lista->index(clase, 0).data().toString();
      if (tasa) {
        const QString p = QString::fromLatin1(tasa).replace(u'.', decimal);
        EXPECT_EQ(f->lblBi(clase)->text(), QStringLiteral("Base Imponible ") + palabra + u' ' + p + QStringLiteral("%:"));
        EXPECT_EQ(f->lblImp(clase)->text(), QString::fromLatin1(c.siglas) + u' ' + p + QStringLiteral("%:"));
        EXPECT_EQ(entrada, QString::fromUtf8(c.clases[clase]) + QStringLiteral(" (") + QString::fromLatin1(tasa) +
                               QStringLiteral(".00%)"));
      } else {
        EXPECT_EQ(entrada, QString::fromUtf8(c.clases[clase]));
      }
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(TitulosClasesCompra);
