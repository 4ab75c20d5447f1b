// A company of each country the program serves, as its first-company wizard
// leaves it when the owner accepts the rates proposed: its tax rows, what
// the tax engine reads from them, and the tax card showing and saving them
// in the country's own words, on both engines, with the country identities
// the program installs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosIdentidadFiscal.h"
#include "ServiciosSeguridad.h"
#include "clsRecordset.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "taxes/ui/frmCambioImpuesto.h"

namespace {

class SeguridadDeTasas : public ServiciosSeguridad {
 public:
  SeguridadDeTasas() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadDeTasas() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso == frmCambioImpuesto::kPermiso;
  }
};

struct Pais {
  const char* codigo;
  // id:abbreviation:rate:class of the active rows, by class.
  const char* filas;
  const char* siglas;
  // What the tax card calls the tax and the first two classes.
  const char* general;
  const char* reducida;
};

const Pais kPaises[] = {
    {"VE", "IVA_160:IVA:0.16:0 IVA_080:IVA:0.08:1", "IVA", "Alícuota General:", "Alícuota Reducida:"},
    {"DO", "ITBIS_180:ITBIS:0.18:0 ITBIS_160:ITBIS:0.16:1", "ITBIS", "Tasa General:", "Tasa Reducida:"},
    {"MX", "IVA_160:IVA:0.16:0 IVA_080:IVA:0.08:1 N/A:IVA:0:2", "IVA", "Tasa General:", "Tasa Región Fronteriza:"},
    {"CO", "IVA_190:IVA:0.19:0 IVA_050:IVA:0.05:1", "IVA", "Tarifa General:", "Tarifa Diferencial:"},
    {"PA", "ITBMS_070:ITBMS:0.07:0 ITBMS_100:ITBMS:0.1:1 ITBMS_150:ITBMS:0.15:2", "ITBMS", "Tarifa General:",
     "Tarifa Licores y Hospedaje:"},
};

class ImpuestosCincoPaises : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosIdentidadFiscal>(&identidades);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    PruebaConEsquema::TearDown();
  }

  // The wizard's answers of a shop of the country that accepts every rate
  // proposed, registered as Continuar registers them.
  void registrar(const char* pais) {
    RespuestasPrimeraCompania r;
    r.codigo = QStringLiteral("ACME");
    r.nombre = QStringLiteral("ACME");
    r.pais = QString::fromLatin1(pais);
    const ImpuestosPrimeraCompania::Tasas t = ImpuestosPrimeraCompania::Propuestas(r.pais);
    r.ivaGeneral = t[0];
    r.ivaReducido = t[1];
    r.ivaAdicional = t[2];
    ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
  }
  void empezarDeNuevo() {
    QSqlQuery q(db());
    for (const char* s : {"DELETE FROM Impuestos", "UPDATE Companias SET Descripcion = NULL"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(s)));
  }

  QString activas(bool conDesglose = false) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idImpuesto, Siglas, Alicuota, IndiceClase, DesglosarAdicional, "
                                               "DenominacionDesgloseAdicional FROM Impuestos WHERE Activo = ") +
                                    db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY IndiceClase")));
    for (; !rs.Eof(); rs.MoveNext()) {
      QString f = rs.Texto(QStringLiteral("idImpuesto")) + u':' + rs.Texto(QStringLiteral("Siglas")) + u':' +
                  TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota")))->toString() + u':' +
                  QString::number(rs.Entero(QStringLiteral("IndiceClase")));
      if (conDesglose)
        f += u':' + TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("DesglosarAdicional")))->toString() + u':' +
             rs.Texto(QStringLiteral("DenominacionDesgloseAdicional"));
      r << f;
    }
    return r.join(u' ');
  }

  std::unique_ptr<frmCambioImpuesto> tarjeta() {
    auto f = std::make_unique<frmCambioImpuesto>(&db_, QStringLiteral("ACME"));
    f->alGuardar = [] {};
    ArgumentosLlenarForm a;
    a.AvisarError = false;
    EXPECT_TRUE(f->Local_LlenarForm(a));
    return f;
  }

  FabricaIdentidadFiscal identidades;
  SeguridadDeTasas seguridad;
  MensajesGuionados mensajes;
};

TEST_P(ImpuestosCincoPaises, CadaPaisEmpiezaConSuImpuestoYLaTarjetaLoNombraComoElPais) {
  for (const Pais& p : kPaises) {
    SCOPED_TRACE(p.codigo);
    empezarDeNuevo();
    registrar(p.codigo);
    EXPECT_EQ(activas(), QString::fromUtf8(p.filas));

    // The engine every document loads charges the country's tax.
    clsImpuesto motor;
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, motor));
    EXPECT_EQ(motor.SiglasPredeterminadas(), QString::fromLatin1(p.siglas));
    EXPECT_FALSE(motor.AlicuotaPredeterminada(0).esCero());
    EXPECT_FALSE(motor.AlicuotaPredeterminada(1).esCero());

    const auto f = tarjeta();
    // The card's words are the country identity's: "I.V.A.", "ITBIS", "ITBMS".
    QString explicacion = f->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    EXPECT_TRUE(explicacion.remove(u'.').endsWith(u'(' + QString::fromLatin1(p.siglas) + QStringLiteral("):")))
        << explicacion.toStdString();
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblAlic0"))->text(), QString::fromUtf8(p.general));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblAlic1"))->text(), QString::fromUtf8(p.reducida));
    EXPECT_EQ(f->txtDescripcion()->text(), QString::fromLatin1(p.siglas));
    EXPECT_EQ(TasaImpuesto::leerPorcentaje(f->txtAlicuota(0)->text(), QLocale()), motor.AlicuotaPredeterminada(0));
    if (QString::fromLatin1(p.codigo) != u"VE") {
      for (QLabel* l : f->findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains(QStringLiteral("SENIAT")) || l->text().contains(QStringLiteral("RIF")))
            << l->text().toStdString();
      }
    }
  }
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(ImpuestosCincoPaises, SoloEnVenezuelaLaTerceraTasaLlevaElImpuestoAlLujoAparte) {
  // Panama's third rate (tobacco) is one rate: saving the card as the
  // wizard left it keeps it whole. Venezuela's general plus additional rate
  // prints its luxury part apart.
  registrar("PA");
  ASSERT_TRUE(tarjeta()->Local_GuardarRegistro(false));
  EXPECT_EQ(activas(true), QStringLiteral("ITBMS_070:ITBMS:0.07:0:0: ITBMS_100:ITBMS:0.1:1:0: "
                                          "ITBMS_150:ITBMS:0.15:2:0:"));

  empezarDeNuevo();
  registrar("VE");
  auto f = tarjeta();
  f->txtAlicuota(2)->setText(QStringLiteral("31"));
  ASSERT_TRUE(f->Local_GuardarRegistro(false));
  EXPECT_EQ(activas(true), QStringLiteral("IVA_160:IVA:0.16:0:0: IVA_080:IVA:0.08:1:0: "
                                          "IVA_310:IVA:0.31:2:0.15:IMPUESTO AL LUJO"));
}

VELMORA_EN_CADA_MOTOR(ImpuestosCincoPaises);

}  // namespace
