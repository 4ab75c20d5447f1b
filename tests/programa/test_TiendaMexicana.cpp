// A Mexican shop on a new installation of each engine, as its owner sets it
// up and sells: the first company registered with the wizard's Mexican
// answers, DEF logged in, the issuer's seal certificate and private key
// (made here with OpenSSL in the forms the tax authority hands out: a DER
// certificate and an encrypted DER PKCS#8 key) and its password saved in
// the fiscal printer options window, and sales of a 16 % item and a 0 %
// item posted and issued by the keyboard till's own issue. A sale's CFDI is
// sealed with that key, stored with its document, and its taxes are the
// sale's tax rows; a CFDI that cannot be made is told with its reason and
// spends no folio; without the electronic invoice the till prints the
// delivery note and no invoice number is spent.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

#include "CSDDePrueba.h"
#include "ProgramaDePrueba.h"
#include "PruebaConMotor.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cfdi/CadenaOriginalCFDI.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"
#include "pos/EmisionVentaAbiertaPos.h"
#include "posteo/PosteoVenta.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

const QString kRFC = QStringLiteral("ABC010101AB1");
const QString kClave = QStringLiteral("Cl4ve del SAT");

// The Mexican company as the first-company wizard registers it, with the
// rates it proposes: 16 % general, 8 % for the border region and 0 %.
RespuestasPrimeraCompania CompaniaMexicanaComoElAsistente() {
  RespuestasPrimeraCompania r = ProgramaDePrueba::CompaniaDelPais(QStringLiteral("MX"));
  r.codigo = QStringLiteral("ABAPAZ");
  r.nombre = QStringLiteral("ABARROTES LA PAZ SA DE CV");
  r.RIF = kRFC;
  return r;
}

Monto M(const QString& t) { return Monto::leerInvariante(t).value_or(Monto()); }

// One transferred tax of a voucher or one tax row of a sale: its rate in
// percent and its amount.
using Impuestos = std::map<QString, Monto>;

struct Comprobante {
  QString folio, sello, noCertificado;
  Monto total;
  Impuestos traslados;
};

Comprobante Leer(const QByteArray& xml) {
  Comprobante c;
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = r.attributes();
    if (r.name() == QLatin1String("Comprobante")) {
      c.folio = a.value(QLatin1String("folio")).toString();
      c.sello = a.value(QLatin1String("sello")).toString();
      c.noCertificado = a.value(QLatin1String("noCertificado")).toString();
      c.total = M(a.value(QLatin1String("total")).toString());
    } else if (r.name() == QLatin1String("Traslado")) {
      c.traslados[M(a.value(QLatin1String("tasa")).toString()).toStringFijo()] =
          M(a.value(QLatin1String("importe")).toString());
    }
  }
  return c;
}

class TiendaMexicana : public ::testing::TestWithParam<MotorPrueba> {
 protected:
  MotorPrueba motor() const { return GetParam(); }
  void SetUp() override {
    if (motor() == MotorPrueba::MariaDB) VELMORA_REQUIERE_MARIADB();
    programa_.primeraCompania(CompaniaMexicanaComoElAsistente());
    QString error;
    ASSERT_TRUE(programa_.iniciar({}, &error, motor())) << error.toStdString();
    db_ = Core::BaseDatosAplicacion();
    ASSERT_NE(db_, nullptr);
    // Two items of the shop: rice at the general rate, tortillas in the 0 % class.
    for (const auto& [item, nombre, clase] :
         {std::tuple{"ARROZ", "ARROZ 1 KG", 0}, std::tuple{"TORTILLA", "TORTILLAS 1 KG", 2}}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, ClaseI) VALUES ('%1', '%2', %3)")
              .arg(QLatin1String(item), QLatin1String(nombre))
              .arg(clase));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'DEF', 1)")
              .arg(QLatin1String(item)));
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                         "EsUnidadPrincipal) VALUES ('DEF', 'DEF', '%1', 'DEF', 'DEF', 50, 1)")
              .arg(QLatin1String(item)));
    }
    // The seal certificate and key files as the shop received them.
    csd_ = CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), kRFC, kClave);
    ASSERT_TRUE(carpeta_.isValid());
    cer_ = escribir(QStringLiteral("00001000000300023708.cer"), csd_.cer);
    key_ = escribir(QStringLiteral("CSD_ABARROTES_ABC010101AB1.key"), csd_.key);
  }

  void sql(const QString& s) { ASSERT_TRUE(db_->EjecutarSQL(s)) << s.toStdString(); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db_->Conexion());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QString escribir(const QString& nombre, const QByteArray& bytes) {
    QFile f(carpeta_.filePath(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  // The fiscal printer options window of this workstation, as its
  // configure command opens it: the electronic invoice chosen and enabled,
  // the issuer's address typed, the files chosen when given, the password
  // typed twice when given, then "Aceptar".
  Apertura configurarCFDI(const QString& cer, const QString& key, const QString& clave) {
    Aplicacion* app = AplicacionActual::get();
    return programa_.ejecutar([&] {
      frmOpcionesImpresoraFiscal f(*app->Zel(), *app->clsOpcionManager(), db_);
      f.cmbTipoImpresora->setCurrentIndex(f.cmbTipoImpresora->findText(QStringLiteral("CFDI Mexico")));
      f.chk[4]->setChecked(true);
      f.chk[0]->setChecked(true);
      f.chk[1]->setChecked(true);
      const char* const emisor[8] = {"av. juárez", "06600", "centro", "601", "cuauhtémoc", "cuauhtémoc", "10", ""};
      for (int i = 0; i < 8; ++i) f.txtCFDIEmisor[i]->setText(QString::fromUtf8(emisor[i]));
      if (!cer.isEmpty()) f.CFDINombreArchivoCER(cer);
      if (!key.isEmpty()) f.CFDINombreArchivoKEY(key);
      f.txtCFDIContrasena[0]->setText(clave);
      f.txtCFDIContrasena[1]->setText(clave);
      estado_ = f.cmbEstadosMexico->currentText();
      f.bAceptar->click();
      aceptada_ = f.result() == QDialog::Accepted;
    });
  }

  // A sale realised at the till, as the till posts it (its number from the
  // system series where one is due): 2 rice at 100 and 3 tortillas at 50.
  qint32 vender() {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = false;
    s.NumerarDocumento = true;
    s.DiasCreditoAcordados = 0;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idSede = e.idUsuario = QStringLiteral("DEF");
    e.PuntoDeVenta = true;
    // The lines taxed by their class at the installation's rates, as the
    // till's line collection taxes them.
    auto tasas = std::make_shared<clsImpuesto>();
    AlmacenImpuestos::CargarTabla(*db_, *tasas);
    clsRenglonFactura lineas(std::make_shared<ImpuestoLineasMotor>(tasas));
    for (const auto& [item, cant, precio, clase] : {std::tuple{"ARROZ", 2, 100, 0}, std::tuple{"TORTILLA", 3, 50, 2}}) {
      LineaVenta l;
      l.idItem = QString::fromLatin1(item);
      l.Descripcion = l.idItem;
      l.idUnidad = l.idDeposito = l.ItemCapaCodigo = QStringLiteral("DEF");
      l.idLista = QStringLiteral("1");
      l.Cant = Monto(cant);
      l.PrecioUnitario = Monto(precio);
      l.ClaseI = clase;
      l.CalcularTotales();
      bool condensar = false;
      lineas.AgregarLinea(l, condensar);
    }
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) s.Lineas.push_back(lineas.Linea(i));
    // The figures the till shows, which its save stores.
    const TotalesVenta t = TotalesDocumentoVenta::Calcular(lineas, Monto(), {}, Monto());
    e.SubTotal = t.TotalImporte;
    e.Descuentos = t.TotalDescuento;
    e.Impuestos = t.Impuesto;
    e.GranTotal = t.Total;
    ResultadoPosteoVenta r;
    programa_.ejecutar([&] { r = PosteoVenta(db_).GuardarVenta(s, nullptr); });
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }

  // The till's issue of the stored sale it shows (the keyboard point of
  // sale's "Emitir").
  Apertura emitir(qint32 idVenta, bool* emitida) {
    return programa_.ejecutar([&] {
      clsRegistroVenta venta(nullptr, {}, db_);
      ASSERT_TRUE(venta.Abrir(idVenta, true));
      *emitida = EmisionVentaAbiertaPos(*db_).Emitir(venta, QStringLiteral("DEF"), {});
    });
  }

  qint32 documentos(qint32 idVenta, qint32 tipo) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1 AND Tipo = %2").arg(idVenta).arg(tipo))
        .toInt();
  }
  // The CFDI file stored with the sale's invoice.
  QByteArray cfdi(qint32 idVenta) {
    return valor(QStringLiteral("SELECT DE.ValorBinario FROM DocumentosExt DE INNER JOIN Documentos D ON D.idFactura "
                                "= DE.idFactura WHERE D.idVenta = %1 AND DE.Tipo = 'CFDIV32'")
                     .arg(idVenta))
        .toByteArray();
  }
  QString folioSiguiente() {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 0 AND idCompania = 'ABAPAZ'"))
        .toString();
  }
  static bool dijo(const Apertura& a, const QString& comienzo) {
    for (const auto& m : a.mensajes)
      if (m.texto.startsWith(comienzo)) return true;
    return false;
  }

  ProgramaDePrueba programa_;
  clsDB* db_ = nullptr;
  CSDDePrueba csd_;
  QTemporaryDir carpeta_;
  QString cer_, key_, estado_;
  bool aceptada_ = false;
};

TEST_P(TiendaMexicana, ElCFDISeSellaSeGuardaConSuDocumentoYLlevaLosImpuestosDeLaVenta) {
  const Apertura opciones = configurarCFDI(cer_, key_, kClave);
  ASSERT_TRUE(aceptada_) << opciones.describir().toStdString();
  EXPECT_EQ(estado_, QStringLiteral("Ciudad de México"));
  EXPECT_TRUE(dijo(opciones, QStringLiteral("La contraseña de la firma electrónica se guardó con éxito")));

  const qint32 id = vender();
  ASSERT_GT(id, 0);
  // The till left the sale owed its electronic invoice, not numbered.
  EXPECT_EQ(documentos(id, 0), 0);
  bool emitida = false;
  const Apertura a = emitir(id, &emitida);
  ASSERT_TRUE(emitida) << a.describir().toStdString();
  EXPECT_FALSE(dijo(a, QStringLiteral("No se pudo generar el CFDI"))) << a.describir().toStdString();
  ASSERT_EQ(documentos(id, 0), 1);

  const QByteArray xml = cfdi(id);
  ASSERT_FALSE(xml.isEmpty());
  const Comprobante c = Leer(xml);
  EXPECT_EQ(c.folio, valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id))
                         .toString());
  EXPECT_EQ(c.noCertificado, csd_.numero);
  // Sealed with the shop's own key: the seal verifies with its certificate.
  const QByteArray cadena = CadenaOriginalCFDI::Calcular(xml);
  ASSERT_FALSE(cadena.isEmpty());
  EXPECT_TRUE(CSDDePrueba::Verifica(csd_.cer, cadena, c.sello.toLatin1()));

  // The voucher's taxes are the sale's tax rows, rate by rate.
  Impuestos filas;
  QSqlQuery q(db_->Conexion());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Alicuota, Impuesto FROM Ventas_Impuestos WHERE idVenta = %1").arg(id)));
  while (q.next()) filas[(M(q.value(0).toString()) * 100).toStringFijo()] = M(q.value(1).toString());
  EXPECT_EQ(c.traslados, filas);
  EXPECT_EQ(c.traslados, (Impuestos{{M("16").toStringFijo(), M("32")}, {Monto().toStringFijo(), Monto()}}));
  EXPECT_EQ(c.total, M(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)).toString()));
  EXPECT_EQ(c.total, M("382"));
}

// Sale after sale, each CFDI is registered under its own folio, the one
// its file states.
TEST_P(TiendaMexicana, CadaCFDISeRegistraConSuPropioFolio) {
  configurarCFDI(cer_, key_, kClave);
  ASSERT_TRUE(aceptada_);
  for (const QString folio : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
    SCOPED_TRACE(folio.toStdString());
    const qint32 id = vender();
    bool emitida = false;
    const Apertura a = emitir(id, &emitida);
    ASSERT_TRUE(emitida) << a.describir().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)).toString(),
              folio);
    EXPECT_EQ(Leer(cfdi(id)).folio, folio);
  }
}

TEST_P(TiendaMexicana, UnCFDIQueNoSePuedeHacerSeDiceConSuMotivoYNoGastaFolio) {
  ASSERT_FALSE(configurarCFDI(cer_, key_, kClave).mensajes.empty());
  ASSERT_TRUE(aceptada_);
  // The password changed afterwards to one the key does not open.
  configurarCFDI({}, {}, QStringLiteral("otra clave"));
  ASSERT_TRUE(aceptada_);
  const qint32 id = vender();
  ASSERT_GT(id, 0);
  const QString folio = folioSiguiente();
  bool emitida = true;
  const Apertura a = emitir(id, &emitida);
  EXPECT_FALSE(emitida);
  bool motivo = false;
  for (const auto& m : a.mensajes)
    motivo = motivo || (m.texto.startsWith(QStringLiteral("No se pudo generar el CFDI de la venta %1:").arg(id)) &&
                        m.texto.contains(QStringLiteral("contraseña")));
  EXPECT_TRUE(motivo) << a.describir().toStdString();
  EXPECT_FALSE(dijo(a, QStringLiteral("Transacción realizada con éxito")));
  // Nothing issued, no folio spent, the sale still pending its document.
  EXPECT_EQ(documentos(id, 0), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosExt")).toInt(), 0);
  EXPECT_EQ(folioSiguiente(), folio);
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
}

TEST_P(TiendaMexicana, SinCFDILaCajaEmiteLaNotaDeRemisionYNoNumeraFacturas) {
  const QString folio = folioSiguiente();
  const qint32 id = vender();
  ASSERT_GT(id, 0);
  EXPECT_EQ(documentos(id, 0), 0);
  bool emitida = false;
  const Apertura a = emitir(id, &emitida);
  EXPECT_TRUE(emitida) << a.describir().toStdString();
  EXPECT_EQ(documentos(id, 1), 1);
  EXPECT_EQ(documentos(id, 0), 0);
  EXPECT_EQ(folioSiguiente(), folio);
}

VELMORA_EN_CADA_MOTOR(TiendaMexicana);

}  // namespace
