// The review of the electronic invoices, on each engine: the range with
// its last day whole and swapped when given backwards, the company and
// branch, the customer, the six boxes, the receiver as the invoice names
// it, what each state allows, the right asked before anything is read, the
// XML saved whole or not at all, and the file name that never leads out of
// the chosen folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "PruebaRevisionCFDI.h"
#include "cfdi/RevisionCFDI.h"

namespace {

// The base class supplies db_, seguridad and cfdi(), which stores an invoice and hands back its
// id. The tests keep those ids and compare them with what the review lists, so no expected number
// is written by hand.
class RevisionCFDIEnMotor : public PruebaRevisionCFDI {
 protected:
  // Authorises before handing the object over, since a review that was refused the right lists
  // nothing and would turn later checks into empty lists. EXPECT is used because ASSERT cannot
  // return from a function that gives back a value.
  RevisionCFDI revision() {
    RevisionCFDI r(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    EXPECT_TRUE(r.Autorizar());
    return r;
  }
  // Keeps the order Listar gave, so comparing with a vector checks the sequence of the rows as
  // well as which ones came back.
  std::vector<qint32> lista(RevisionCFDI& r, const FiltroRevisionCFDI& f) {
    std::vector<FilaRevisionCFDI> filas;
    EXPECT_TRUE(r.Listar(f, filas));
    std::vector<qint32> ids;
    for (const FilaRevisionCFDI& x : filas) ids.push_back(x.idFactura);
    return ids;
  }
  // Both ends are whole days, 1 to 5 March 2014. The other fields stay at the filter's defaults,
  // which let stamped and unstamped rows through alike.
  static FiltroRevisionCFDI marzo() {
    FiltroRevisionCFDI f;
    f.desde = QDate(2014, 3, 1);
    f.hasta = QDate(2014, 3, 5);
    return f;
  }
};

TEST_P(RevisionCFDIEnMotor, RangoSedeYCliente) {
  CFDIDePrueba c;
  c.fecha = QDateTime(QDate(2014, 3, 1), QTime(0, 0));
  const qint32 primero = cfdi(c);
  // One second before the range closes. A comparison with 5 March at midnight would lose this row,
  // while the one at 00:00 on the 6th must stay out.
  c.fecha = QDateTime(QDate(2014, 3, 5), QTime(23, 59, 59));
  const qint32 ultimoDia = cfdi(c);
  // The apostrophe is deliberate: a customer code pasted into the query text as it is would end
  // the literal early.
  c.cliente = QStringLiteral("O'B");
  c.fecha = QDateTime(QDate(2014, 3, 3), QTime(12, 0));
  const qint32 comilla = cfdi(c);
  // Never listed: the next day, another branch, another kind of file.
  CFDIDePrueba fuera;
  fuera.fecha = QDateTime(QDate(2014, 3, 6), QTime(0, 0));
  cfdi(fuera);
  CFDIDePrueba otraSede;
  otraSede.sede = QStringLiteral("OTRA");
  // The id is kept because the branch limit is tested twice, in the list and again when the
  // invoice is read by its number.
  const qint32 deOtraSede = cfdi(otraSede);
  CFDIDePrueba otroTipo;
  otroTipo.tipo = QStringLiteral("DEF");
  cfdi(otroTipo);

  RevisionCFDI r = revision();
  FiltroRevisionCFDI f = marzo();
  // The rows come by date and not by id: comilla was stored last but is dated the 3rd, so it
  // stands between the 1st and the 5th.
  EXPECT_EQ(lista(r, f), (std::vector<qint32>{primero, comilla, ultimoDia}));
  // Given backwards, the same range.
  std::swap(f.desde, f.hasta);
  EXPECT_EQ(lista(r, f), (std::vector<qint32>{primero, comilla, ultimoDia}));
  f.idCliente = QStringLiteral("O'B");
  EXPECT_EQ(lista(r, f), (std::vector<qint32>{comilla}));
  EXPECT_EQ(r.NombreCliente(QStringLiteral("O'B")), QStringLiteral("Obregón"));
  EXPECT_TRUE(r.NombreCliente(QStringLiteral("NADIE")).isEmpty());
  // Asked by number, another branch's invoice is not there.
  EXPECT_FALSE(r.Leer(deOtraSede).has_value());
  EXPECT_TRUE(r.Leer(comilla).has_value());
}

// The six boxes work as three pairs: stamped or not, sent or not, cancelled or valid. A row is
// listed when its own side is ticked in every pair, so a pair with both ticked filters nothing and
// a pair with none ticked empties the list.
TEST_P(RevisionCFDIEnMotor, LasCasillasFiltranPorPares) {
  const qint32 sinTimbrar = cfdi(CFDIDePrueba{});
  const qint32 porEnviar = cfdi(timbrado("{A-1}"));
  const qint32 enviado = cfdi(timbrado("{A-2}", true));
  // Stamped, sent and cancelled at once, so it also appears under "enviados" and is left out only
  // where the cancelled box or another of its sides is off.
  const qint32 cancelado = cfdi(timbrado("{A-3}", true, true));
  struct Caso {
    const char* nombre;
    bool timbrados, sinTimbrar, enviados, porEnviar, cancelados, vigentes;
    std::vector<qint32> ids;
  };
  // An unstamped invoice counts as unsent and valid, hence its place in "por enviar" and
  // "vigentes". In "timbrados vigentes enviados" the first pair drops sinTimbrar, the second
  // porEnviar and the third cancelado, which leaves enviado alone.
  const Caso casos[] = {
      {"todas", true, true, true, true, true, true, {sinTimbrar, porEnviar, enviado, cancelado}},
      {"timbrados", true, false, true, true, true, true, {porEnviar, enviado, cancelado}},
      {"sin timbrar", false, true, true, true, true, true, {sinTimbrar}},
      {"enviados", true, true, true, false, true, true, {enviado, cancelado}},
      {"por enviar", true, true, false, true, true, true, {sinTimbrar, porEnviar}},
      {"cancelados", true, true, true, true, true, false, {cancelado}},
      {"vigentes", true, true, true, true, false, true, {sinTimbrar, porEnviar, enviado}},
      {"timbrados vigentes enviados", true, false, true, false, false, true, {enviado}},
      {"un par vacio", false, false, true, true, true, true, {}},
  };
  RevisionCFDI r = revision();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FiltroRevisionCFDI f = marzo();
    f.timbrados = k.timbrados;
    f.sinTimbrar = k.sinTimbrar;
    f.enviados = k.enviados;
    f.porEnviar = k.porEnviar;
    f.cancelados = k.cancelados;
    f.vigentes = k.vigentes;
    EXPECT_EQ(lista(r, f), k.ids);
  }
}

TEST_P(RevisionCFDIEnMotor, ElReceptorEsElDelComprobante) {
  CFDIDePrueba c = timbrado("{B-1}");
  // The customer's tax id changed after the invoice was issued.
  c.rfcReceptor = QStringLiteral("XAXX010101000");
  const qint32 guardado = cfdi(c);
  // The test sets no receiver RFC on this one, and its row is expected to show CUN010101AB1
  // instead.
  const qint32 sinGuardar = cfdi(timbrado("{B-2}"));
  RevisionCFDI r = revision();
  std::vector<FilaRevisionCFDI> filas;
  ASSERT_TRUE(r.Listar(marzo(), filas));
  // Stops here on a wrong count, because the lines below index both rows.
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].idFactura, guardado);
  EXPECT_EQ(filas[0].rfcReceptor, QStringLiteral("XAXX010101000"));
  EXPECT_EQ(filas[1].idFactura, sinGuardar);
  EXPECT_EQ(filas[1].rfcReceptor, QStringLiteral("CUN010101AB1"));
  EXPECT_EQ(filas[0].monto, *Monto::leerInvariante(u"1160.5"));
}

// Seleccionar answers with the document and the three actions open to it. Document 0 means nothing
// is selected, and then no action is allowed.
TEST_P(RevisionCFDIEnMotor, LoQueCadaEstadoPermite) {
  const qint32 sinTimbrar = cfdi(CFDIDePrueba{});
  const qint32 vigente = cfdi(timbrado("{C-1}"));
  const qint32 cancelado = cfdi(timbrado("{C-2}", false, true));
  CFDIDePrueba otra = timbrado("{C-3}");
  otra.sede = QStringLiteral("OTRA");
  const qint32 deOtraSede = cfdi(otra);
  struct Caso {
    const char* nombre;
    qint32 n;
    qint32 documento;
    bool timbrar, imprimir, guardar;
  };
  // Stamping is offered just for the unstamped invoice. A cancelled one can still be saved but no
  // longer printed, and one of another branch gets the same answer as number 0.
  const Caso casos[] = {
      {"sin timbrar", sinTimbrar, sinTimbrar, true, false, false},
      {"vigente", vigente, vigente, false, true, true},
      {"cancelado", cancelado, cancelado, false, false, true},
      {"de otra sede", deOtraSede, 0, false, false, false},
      {"ninguno", 0, 0, false, false, false},
  };
  RevisionCFDI r = revision();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const RevisionCFDI::Seleccion s = r.Seleccionar(k.n);
    EXPECT_EQ(s.documento, k.documento);
    EXPECT_EQ(s.timbrar, k.timbrar);
    EXPECT_EQ(s.imprimir, k.imprimir);
    EXPECT_EQ(s.guardar, k.guardar);
  }
}

TEST_P(RevisionCFDIEnMotor, SinElDerechoNadaSeLeeNiSeEscribe) {
  const qint32 n = cfdi(timbrado("{D-1}"));
  // The grant is withdrawn after the invoice exists, so the empty answers below come from the
  // refusal and not from missing data. The review is built by hand because revision() expects the
  // right to be granted.
  seguridad.concedidos.clear();
  RevisionCFDI r(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  EXPECT_FALSE(r.Autorizar());
  // Comparing the whole list proves that one question was asked, and that it was for this
  // permission.
  EXPECT_EQ(seguridad.preguntados, std::vector<qint32>{RevisionCFDI::kPermiso});
  std::vector<FilaRevisionCFDI> filas;
  EXPECT_FALSE(r.Listar(marzo(), filas));
  EXPECT_TRUE(filas.empty());
  EXPECT_FALSE(r.Leer(n).has_value());
  EXPECT_EQ(r.Seleccionar(n).documento, 0);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("x.xml"));
  QString error;
  EXPECT_FALSE(r.GuardarXML(n, ruta, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(ruta));
}

TEST_P(RevisionCFDIEnMotor, ElXMLSeGuardaEnteroONada) {
  CFDIDePrueba c = timbrado("{E-1}");
  // Bytes as they are: a UTF-8 letter and a NUL in the file.
  static const char kArchivo[] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cfdi:Comprobante total=\"1160.50\">\xc3\x91</cfdi:Comprobante>\0fin";
  // The explicit length keeps the NUL inside the text and the "fin" after it; a constructor that
  // stops at the first NUL would lose both. The minus one drops the terminator the language adds
  // to the literal.
  c.xml = QByteArray(kArchivo, sizeof(kArchivo) - 1);
  const qint32 n = cfdi(c);
  CFDIDePrueba vacio = timbrado("{E-2}");
  vacio.xml.clear();
  const qint32 sinArchivo = cfdi(vacio);
  RevisionCFDI r = revision();
  QTemporaryDir dir;
  QString error;
  const QString ruta = dir.filePath(QStringLiteral("cfdi.xml"));
  ASSERT_TRUE(r.GuardarXML(n, ruta, error)) << error.toStdString();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), c.xml);
  f.close();

  // A file that cannot be written leaves the earlier copy as it was, and
  // says why.
  QFile previo(dir.filePath(QStringLiteral("previo.xml")));
  ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
  previo.write("copia anterior");
  previo.close();
  // Two failures come from the path and two from the document. The last two aim at previo.xml, so
  // opening the target for writing before the XML is known to exist would empty the earlier copy.
  const struct {
    const char* nombre;
    qint32 documento;
    QString ruta;
  } fallos[] = {
      {"carpeta inexistente", n, dir.filePath(QStringLiteral("no/existe/cfdi.xml"))},
      {"una carpeta", n, dir.path()},
      {"sin archivo", sinArchivo, dir.filePath(QStringLiteral("previo.xml"))},
      {"de nadie", 999999, dir.filePath(QStringLiteral("previo.xml"))},
  };
  for (const auto& k : fallos) {
    SCOPED_TRACE(k.nombre);
    // Emptied in each round, so a message left by the previous case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(r.GuardarXML(k.documento, k.ruta, error));
    EXPECT_FALSE(error.isEmpty());
  }
  ASSERT_TRUE(previo.open(QIODevice::ReadOnly));
  EXPECT_EQ(previo.readAll(), QByteArray("copia anterior"));
}

// Bodies written with TEST_P run only once they are instantiated with parameters, which is done
// here for the engines.
VELMORA_EN_CADA_MOTOR(RevisionCFDIEnMotor);

// The name is date, issuer, receiver and folio joined by underscores. It is a static function, so
// this test needs no database.
TEST(RevisionCFDI, NombreDelArchivoSinCaracteresDeRuta) {
  struct Caso {
    const char* nombre;
    const char* emisor;
    const char* receptor;
    const char* folio;
    const char* archivo;
  };
  // Unwanted characters are dropped, not replaced: "../../etc" becomes "etc", "A/B\C" becomes
  // "ABC" and "E\nF\tG" becomes "EFG". The braces round the folio go too, while Ñ and & stay
  // because an RFC may hold them.
  const Caso casos[] = {
      {"el de siempre", "AAA010101AAA", "CUN010101AB1", "{6F9C0A3E-1B2C-4D5E-8F70-123456789ABC}",
       "20140305_AAA010101AAA_CUN010101AB1_6F9C0A3E-1B2C-4D5E-8F70-123456789ABC.xml"},
      {"barras y subir", "../../etc", "A/B\\C", "{X}", "20140305_etc_ABC_X.xml"},
      {"unidad y comodines", "C:*?", "\"<R>|", "{U}", "20140305_C_R_U.xml"},
      {"controles", "E\nF\tG", "H\x01I", "{V}", "20140305_EFG_HI_V.xml"},
      {"Ñ y & son del RFC", "ÑAB&01", "XEXX010101000", "{W}", "20140305_ÑAB&01_XEXX010101000_W.xml"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const QString nombre = RevisionCFDI::NombreArchivoXML(QDate(2014, 3, 5), QString::fromUtf8(k.emisor),
                                                          QString::fromUtf8(k.receptor), QString::fromUtf8(k.folio));
    EXPECT_EQ(nombre, QString::fromUtf8(k.archivo));
    // Always one name inside the folder chosen.
    EXPECT_EQ(QDir(QStringLiteral("/tmp/elegida")).filePath(nombre), QStringLiteral("/tmp/elegida/") + nombre);
    // A separator left in the name would show up here as a deeper or different folder.
    EXPECT_EQ(QFileInfo(QDir(QStringLiteral("/tmp/elegida")).filePath(nombre)).dir().path(),
              QStringLiteral("/tmp/elegida"));
  }
}

// The flags pile up on one row to show which wins: cancelled goes before sent. A stamped invoice
// not yet sent has no colour of its own, which is what nullopt stands for.
TEST(RevisionCFDI, ColorYEstadoDeUnaFila) {
  FilaRevisionCFDI f;
  EXPECT_EQ(RevisionCFDI::ColorFila(f), RevisionCFDI::kColorSinTimbrar);
  EXPECT_EQ(RevisionCFDI::TextoEstado(f), QStringLiteral("Sin timbrar"));
  f.identificadorFiscal = QStringLiteral("{A}");
  EXPECT_EQ(RevisionCFDI::ColorFila(f), std::nullopt);
  f.enviado = true;
  EXPECT_EQ(RevisionCFDI::ColorFila(f), RevisionCFDI::kColorEnviado);
  // Cancelled, whatever else the row holds.
  f.cancelado = true;
  EXPECT_EQ(RevisionCFDI::ColorFila(f), RevisionCFDI::kColorCancelado);
  EXPECT_EQ(RevisionCFDI::TextoEstado(f), QStringLiteral("Cancelado"));
}

}  // namespace
