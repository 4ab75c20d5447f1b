// A sale's income-tax withholding in its row of Ventas, on each engine:
// written and read back to the last of its four decimals, the rows that
// carry none or only part of one, and the withholding tables' concepts
// when the installation has them. Then the captions sales windows build.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "clsRecordset.h"
#include "lineas/TotalesVenta.h"
#include "retenciones/RetencionISLRFilaVenta.h"
#include "retenciones/TextosRetencionVenta.h"
#include "taxes/clsImpuesto.h"
#include "encabezado/DatosDocumento.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

RetencionISLRVenta retencion() {
  RetencionISLRVenta r;
  r.AplicaRetISLR = true;
  r.RetISLR_idRetencion = QStringLiteral("H01");
  r.RetISLR_PersoneriaBeneficiario = 1;
  r.RetISLR_DomicilioBeneficiario = 0;
  r.RetISLR_Base = M("12345.6789");
  r.RetISLR_Alicuota = M("3.0001");
  r.RetISLR_Monto = M("370.3827");
  r.RetISLR_Sustraendo = M("0.0001");
  r.RetISLR_CorrelativoNumero = 202603;
  r.RetISLR_CorrelativoString = QStringLiteral("20260300000007");
  return r;
}

class RetencionFila : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', "
                       "'DEF', 'DEF')"));
    idVenta_ = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    // An installation made before the withholding tables; a test that
    // needs them makes them.
    sql(QStringLiteral("DROP TABLE TablaRetencionesDetalle"));
    sql(QStringLiteral("DROP TABLE TablaRetenciones"));
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  void escribir(const RetencionISLRVenta& r) {
    QString asignar;
    for (const QString& c : RetencionISLRFilaVenta::Columnas()) asignar += (asignar.isEmpty() ? "" : ", ") + c + " = ?";
    QVariantList v = RetencionISLRFilaVenta::Valores(r);
    v << idVenta_;
    qint32 n = 0;
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET ") + asignar + " WHERE idVenta = ?", &n, v));
    ASSERT_EQ(n, 1);
  }
  RetencionISLRVenta leer(bool* ok = nullptr, QString* motivo = nullptr) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Ventas WHERE idVenta = %1").arg(idVenta_)));
    RetencionISLRVenta r;
    r.RetISLR_Concepto = QStringLiteral("sin leer");
    const bool b = RetencionISLRFilaVenta::Leer(db_, rs, r, motivo);
    if (ok) *ok = b;
    return r;
  }
  void conceptos() {
    sql(QStringLiteral("CREATE TABLE TablaRetenciones (idRetencion VARCHAR(12) NOT NULL PRIMARY KEY, idPais "
                       "VARCHAR(12) NULL, Descripcion VARCHAR(255) NULL, Activo INT NOT NULL DEFAULT 1)"));
    sql(QStringLiteral("CREATE TABLE TablaRetencionesDetalle (idRetencion VARCHAR(12) NOT NULL, "
                       "PersoneriaBeneficiario INT NOT NULL, DomicilioBeneficiario INT NOT NULL, BaseRetencion "
                       "DECIMAL(19,8) NULL, PorcentajeRetencion DECIMAL(19,8) NULL, CodigoParaXML INT NULL, TipoXML INT NULL)"));
    sql(QStringLiteral("INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion) VALUES ('H01', 'VE', "
                       "'Honorarios profesionales')"));
    sql(QStringLiteral("INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, "
                       "DomicilioBeneficiario, BaseRetencion, PorcentajeRetencion) VALUES ('H01', 1, 0, 1, 0.03)"));
  }
  int idVenta_ = 0;
};

TEST_P(RetencionFila, SeLeeComoSeEscribioHastaElCuartoDecimal) {
  escribir(retencion());
  bool ok = false;
  const RetencionISLRVenta r = leer(&ok);
  ASSERT_TRUE(ok);
  const RetencionISLRVenta e = retencion();
  EXPECT_TRUE(r.AplicaRetISLR);
  EXPECT_EQ(r.RetISLR_idRetencion, e.RetISLR_idRetencion);
  EXPECT_EQ(r.RetISLR_PersoneriaBeneficiario, 1);
  EXPECT_EQ(r.RetISLR_DomicilioBeneficiario, 0);
  EXPECT_EQ(r.RetISLR_Base.toStringFijo(), "12345.6789");
  EXPECT_EQ(r.RetISLR_Alicuota.toStringFijo(), "3.0001");
  EXPECT_EQ(r.RetISLR_Monto.toStringFijo(), "370.3827");
  EXPECT_EQ(r.RetISLR_Sustraendo.toStringFijo(), "0.0001");
  EXPECT_EQ(r.RetISLR_CorrelativoNumero, 202603);
  EXPECT_EQ(r.RetISLR_CorrelativoString, e.RetISLR_CorrelativoString);
  // Without the withholding tables there is no description to add.
  EXPECT_TRUE(r.RetISLR_Concepto.isEmpty());
}

TEST_P(RetencionFila, SinRetencionGuardaCeroYNulos) {
  escribir(retencion());
  escribir(RetencionISLRVenta{});
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT RetISLR_Monto FROM Ventas")))->toStringFijo(),
            "0.0000");
  for (const QString& c : RetencionISLRFilaVenta::Columnas()) {
    if (c == QLatin1String("RetISLR_Monto")) continue;
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE %1 IS NULL").arg(c)).toInt(), 1)
        << c.toStdString();
  }
  const RetencionISLRVenta r = leer();
  EXPECT_FALSE(r.AplicaRetISLR);
  EXPECT_EQ(r.RetISLR_Monto, Monto());
}

// What a row holds of a withholding decides what is loaded.
TEST_P(RetencionFila, FilasIncompletas) {
  escribir(retencion());
  struct Caso {
    const char* nombre;
    const char* cambio;
    bool aplica;
    qint32 comprobante;
  };
  const Caso casos[] = {
      {"sin clase de beneficiario", "RetISLR_PersoneriaBeneficiario = NULL", false, 0},
      {"sin domicilio", "RetISLR_DomicilioBeneficiario = NULL", false, 0},
      {"sin concepto", "RetISLR_idRetencion = NULL", false, 0},
      {"comprobante 0", "RetISLR_CorrelativoNumero = 0", true, 0},
      {"comprobante nulo", "RetISLR_CorrelativoNumero = NULL", true, 0},
      {"comprobante sin texto", "RetISLR_CorrelativoString = NULL", true, 202603},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    escribir(retencion());
    sql(QStringLiteral("UPDATE Ventas SET %1").arg(QString::fromLatin1(c.cambio)));
    bool ok = false;
    const RetencionISLRVenta r = leer(&ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.AplicaRetISLR, c.aplica);
    EXPECT_EQ(r.RetISLR_CorrelativoNumero, c.comprobante);
    if (!c.aplica) {
      EXPECT_EQ(r.RetISLR_Monto, Monto());
      EXPECT_TRUE(r.RetISLR_idRetencion.isEmpty());
    } else if (c.comprobante == 0) {
      EXPECT_TRUE(r.RetISLR_CorrelativoString.isEmpty());
      EXPECT_EQ(r.RetISLR_Monto, M("370.3827"));
    } else {
      EXPECT_TRUE(r.RetISLR_CorrelativoString.isEmpty());
    }
  }
}

TEST_P(RetencionFila, TablasSinNingunConceptoNoQuitanLaRetencion) {
  conceptos();
  sql(QStringLiteral("DELETE FROM TablaRetencionesDetalle"));
  sql(QStringLiteral("DELETE FROM TablaRetenciones"));
  escribir(retencion());
  bool ok = false;
  const RetencionISLRVenta r = leer(&ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(r.AplicaRetISLR);
  EXPECT_EQ(r.RetISLR_Monto, M("370.3827"));
  // Once the tables know concepts, an unknown one is not applied.
  sql(QStringLiteral("INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion) VALUES ('OTRO', 'VE', 'Otro')"));
  EXPECT_FALSE(leer().AplicaRetISLR);
}

TEST_P(RetencionFila, ConceptoDeLasTablasDeRetencion) {
  conceptos();
  escribir(retencion());
  RetencionISLRVenta r = leer();
  EXPECT_TRUE(r.AplicaRetISLR);
  EXPECT_EQ(r.RetISLR_Concepto, QStringLiteral("Honorarios profesionales"));
  // The stored rate is the sale's, not the concept's.
  EXPECT_EQ(r.RetISLR_Alicuota, M("3.0001"));

  // A concept the tables do not have for that beneficiary: none.
  sql(QStringLiteral("UPDATE Ventas SET RetISLR_DomicilioBeneficiario = 1"));
  r = leer();
  EXPECT_FALSE(r.AplicaRetISLR);
  EXPECT_EQ(r.RetISLR_Monto, Monto());
}

TEST_P(RetencionFila, UnConceptoQueNoSePuedeLeerNoCargaLaVentaSinRetencion) {
  // The tables are there but not as the look-up reads them.
  sql(QStringLiteral("CREATE TABLE TablaRetenciones (idRetencion VARCHAR(12) NOT NULL PRIMARY KEY)"));
  sql(QStringLiteral("CREATE TABLE TablaRetencionesDetalle (idRetencion VARCHAR(12) NOT NULL)"));
  escribir(retencion());
  bool ok = true;
  QString motivo;
  const RetencionISLRVenta r = leer(&ok, &motivo);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(motivo.contains(QStringLiteral("H01"))) << motivo.toStdString();
  // Left as it was.
  EXPECT_EQ(r.RetISLR_Concepto, QStringLiteral("sin leer"));
}

VELMORA_EN_CADA_MOTOR(RetencionFila);

TEST(TextosRetencionVenta, TituloDeLasRetenciones) {
  struct Caso {
    const char* impuesto;
    const char* islr;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1.5", "0.0001", "IVA e ISLR retenido:"},
      {"-3", "0", "IVA retenido:"},
      {"0", "12", "ISLR retenido:"},
      {"0", "0", "Retenciones:"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextosRetencionVenta::TextoRetenciones(M(c.impuesto), M(c.islr), QStringLiteral("I.S.L.R."),
                                                     QStringLiteral("I.V.A.")),
              QString::fromLatin1(c.esperado))
        << c.impuesto << " " << c.islr;
  // From a window's totals: the tax withheld is the default tax's.
  FilaImpuesto general;
  general.idImpuesto = QStringLiteral("IVA_16.0");
  general.siglas = QStringLiteral("I.V.A.");
  general.indiceClase = 0;
  clsImpuesto impuestos;
  ASSERT_TRUE(impuestos.Inicializar({general}));
  TotalesVenta t;
  t.RetencionIVA = M("2");
  EXPECT_EQ(TextosRetencionVenta::TextoRetenciones(t, QStringLiteral("I.S.L.R."), impuestos),
            QStringLiteral("IVA retenido:"));
  t.RetencionISLR = M("0.0001");
  EXPECT_EQ(TextosRetencionVenta::TextoRetenciones(t, QStringLiteral("I.S.L.R."), impuestos),
            QStringLiteral("IVA e ISLR retenido:"));
}

DatosDocumento documento(const char* prefijo, const char* numero, const char* impresora, bool control) {
  DatosDocumento d;
  d.Existe = true;
  d.PrefijoNumero = QString::fromLatin1(prefijo);
  d.Numero = QString::fromLatin1(numero);
  d.Fecha = QDateTime(QDate(2026, 3, 14), QTime(10, 40));
  d.SerialImpresoraFiscal = QString::fromLatin1(impresora);
  d.Z = QStringLiteral("7");
  d.TieneControl = control;
  d.PrefijoNumeroControl = QStringLiteral("00-");
  d.NumeroControl = QStringLiteral("55");
  return d;
}

TEST(TextosRetencionVenta, EtiquetaDeEmision) {
  EtiquetaEmisionFiscal e;
  e.Texto = QStringLiteral("viejo");
  e.Ayuda = QStringLiteral("viejo");
  e.ColorTexto = EtiquetaEmisionFiscal::Color::Azul;
  const QString mascara = QStringLiteral("dd/mm/yyyy");
  TextosRetencionVenta::TextoEmisionFiscal(documento("A-", "123", "ZPF0001", true), e, false, false, false, mascara);
  EXPECT_EQ(e.Texto, QStringLiteral("A-00123"));
  EXPECT_EQ(e.Ayuda, QStringLiteral("Emisión: 14/03/2026, Impresora: ZPF0001, Z: 7, Control: 00-00055"));
  EXPECT_EQ(e.ColorTexto, EtiquetaEmisionFiscal::Color::Negro);

  TextosRetencionVenta::TextoEmisionFiscal(documento("NE", "4", "", false), e, true, false, true, mascara);
  TextosRetencionVenta::TextoEmisionFiscal(documento("NE", "5", "", false), e, true, true, true, mascara);
  EXPECT_EQ(e.Texto, QStringLiteral("A-00123 / NE00004 / NE00005"));
  EXPECT_EQ(e.Ayuda, QStringLiteral("Emisión: 14/03/2026, Impresora: ZPF0001, Z: 7, Control: 00-00055 / Emisión: "
                                    "14/03/2026 / Emisión: 14/03/2026"));
  // Red wins over blue.
  EXPECT_EQ(e.ColorTexto, EtiquetaEmisionFiscal::Color::Rojo);

  // A document not issued adds only its control number, and no colour.
  DatosDocumento sin;
  sin.TieneControl = true;
  sin.PrefijoNumeroControl = QStringLiteral("00-");
  sin.NumeroControl = QStringLiteral("9");
  TextosRetencionVenta::TextoEmisionFiscal(sin, e, false, true, false, mascara);
  EXPECT_TRUE(e.Texto.isEmpty());
  EXPECT_EQ(e.Ayuda, QStringLiteral(", Control: 00-00009"));
  EXPECT_EQ(e.ColorTexto, EtiquetaEmisionFiscal::Color::Negro);
}

}  // namespace
