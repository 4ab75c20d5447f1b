// A stock check's saved serials as the window settles them: restored once
// into the lines on this workstation, the ones that cannot be entered again
// listed in a file; kept or let go when the window goes.
#include <gtest/gtest.h>

#include <QFile>

#include "PruebaModeloSeriales.h"
#include "seriales/SerialesGuardados.h"

namespace {

using M = ModeloSerialesRenglones;

// Drives the stock check through the model and reads the saved serials straight from the tables.
// The fixture's session is station CAJA1 on computer EQUIPO1.
class GuardadosVentana : public PruebaModeloSeriales {
 protected:
  // Writes the row directly, without the model, so a test can also set up work saved by another
  // station or for another warehouse.
  void guardar(const QString& estacion, const QString& deposito, const QString& serial) {
    sql(QStringLiteral("INSERT INTO SerialesGuardados (idEstacion, idDeposito, Serial) VALUES ('%1', '%2', '%3')")
            .arg(estacion, deposito, serial));
  }
  QStringList guardados(const QString& tabla = QStringLiteral("SerialesGuardados")) {
    return filas(QStringLiteral("SELECT idEstacion, idDeposito, Serial FROM %1 ORDER BY idEstacion, idDeposito, Serial")
                     .arg(tabla));
  }
  ModeloSerialesRenglones& chequeo() {
    ModeloSerialesRenglones& m = modelo(DocumentoSerial::kChequeo);
    m.AgregarItem(linea(QStringLiteral("A"), 3, QStringLiteral("DEF"), 1));
    m.AgregarItem(linea(QStringLiteral("B"), 3, QStringLiteral("DEF"), 2));
    m.renglonActual(1);
    return m;
  }
  // The folder is the fixture's temporary one, handed to the model as its documents folder.
  QString archivo() const { return documentos_.filePath(SerialesGuardados::NombreArchivoNoRecuperados()); }
};

TEST_P(GuardadosVentana, CadaSerialAceptadoQuedaGuardado) {
  entrada(QStringLiteral("G-1"));
  ModeloSerialesRenglones& m = chequeo();
  EXPECT_TRUE(teclear(m, QStringLiteral("G-1")));
  // Saved at once on acceptance, under the session's station and the line's warehouse, without
  // waiting for the window to close.
  EXPECT_EQ(guardados(), QStringList{QStringLiteral("CAJA1|DEF|G-1")});
  EXPECT_TRUE(m.Restaurado());
}

// Five rows are saved but only three belong to CAJA1 and DEF. R-A and R-B are in stock; NUNCA has
// no ledger row and cannot be entered, hence "2 de 3".
TEST_P(GuardadosVentana, RestaurarLosDeEsteEquipoYDeposito) {
  entrada(QStringLiteral("R-A"));
  entrada(QStringLiteral("R-B"), QStringLiteral("B"));
  guardar(QStringLiteral("CAJA1"), QStringLiteral("DEF"), QStringLiteral("R-A"));
  guardar(QStringLiteral("CAJA1"), QStringLiteral("DEF"), QStringLiteral("R-B"));
  guardar(QStringLiteral("CAJA1"), QStringLiteral("DEF"), QStringLiteral("NUNCA"));
  guardar(QStringLiteral("CAJA1"), QStringLiteral("LEJOS"), QStringLiteral("R-L"));
  guardar(QStringLiteral("CAJA2"), QStringLiteral("DEF"), QStringLiteral("R-OTRA"));
  ModeloSerialesRenglones& m = chequeo();
  m.RestaurarGuardados();
  ASSERT_GE(avisos_->preguntas().size(), 2u);
  EXPECT_EQ(avisos_->preguntas().front().texto, SerialesGuardados::MensajeCargando());
  // Only the start and the file name are compared, because the folder in the text is a temporary
  // one that changes from run to run.
  const QString cierre = avisos_->ultima().texto;
  EXPECT_TRUE(cierre.startsWith(QStringLiteral("Operación finalizada. Seriales recuperados: 2 de 3"))) << cierre.toStdString();
  EXPECT_TRUE(cierre.contains(QStringLiteral("SerialesNoRecuperados.txt")));
  // Each serial went to the line of its item.
  EXPECT_EQ(seriales(m.Renglon(1)), QStringLiteral("R-A/0"));
  EXPECT_EQ(seriales(m.Renglon(2)), QStringLiteral("R-B/0"));
  QFile f(archivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("NUNCA"));
  // Nothing of another warehouse or workstation was touched, and nothing
  // was lost: the serial not entered again waits for the next restore.
  const QStringList quedan = guardados();
  EXPECT_TRUE(quedan.contains(QStringLiteral("CAJA1|LEJOS|R-L")));
  EXPECT_TRUE(quedan.contains(QStringLiteral("CAJA2|DEF|R-OTRA")));
  EXPECT_TRUE(quedan.contains(QStringLiteral("CAJA1|DEF|R-A")));
  // Looks in both tables together: what matters is that NUNCA is still stored, not which of the
  // two holds it.
  EXPECT_TRUE((guardados() + guardados(QStringLiteral("SerialesGuardados2"))).join(' ').contains(QStringLiteral("NUNCA")));
  // Once per window.
  avisos_->limpiar();
  // A second call on the same model stays silent, without even the loading message.
  m.RestaurarGuardados();
  EXPECT_TRUE(avisos_->preguntas().empty());
}

TEST_P(GuardadosVentana, NadaQueRestaurarEnEsteDeposito) {
  guardar(QStringLiteral("CAJA1"), QStringLiteral("LEJOS"), QStringLiteral("R-L"));
  ModeloSerialesRenglones& m = chequeo();
  m.RestaurarGuardados();
  EXPECT_TRUE(avisos_->preguntas().empty());
  // Finding nothing does not mark the check as restored.
  EXPECT_FALSE(m.Restaurado());
  // Only a stock check restores.
  ModeloSerialesRenglones& venta = modelo(DocumentoSerial::kVenta);
  // The sale's line uses LEJOS, where CAJA1 does have a saved serial, so the document kind is the
  // only thing that can stop the restore.
  venta.AgregarItem(linea(QStringLiteral("A"), 1, QStringLiteral("LEJOS")));
  venta.RestaurarGuardados();
  EXPECT_TRUE(avisos_->preguntas().empty());
}

// Each case saves three rows and settles the check; only K-1, of this station and warehouse, may
// change.
TEST_P(GuardadosVentana, AlCerrarSeGuardanOSeDescartan) {
  const struct {
    const char* caso;
    bool preguntar;
    // The option chosen: 1 keeps, 2 discards, 0 is the dialog closed without a choice, which must
    // not lose work. In the last case the dialog is never shown, so the 1 has no effect.
    qint32 respuesta;
    bool quedan;
    int preguntas;  // choice dialogs
    int mensajes;
  } casos[] = {
      {"kept for later", true, 1, true, 1, 1},
      {"finished", true, 2, false, 1, 0},
      {"the dialog closed keeps them", true, 0, true, 1, 0},
      {"the owner stored the check", false, 1, false, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The cases share one database, so rows left by the previous one must go first.
    sql(QStringLiteral("DELETE FROM SerialesGuardados"));
    guardar(QStringLiteral("CAJA1"), QStringLiteral("DEF"), QStringLiteral("K-1"));
    guardar(QStringLiteral("CAJA2"), QStringLiteral("DEF"), QStringLiteral("K-2"));
    guardar(QStringLiteral("CAJA1"), QStringLiteral("LEJOS"), QStringLiteral("K-3"));
    opciones_.clear();
    avisos_->limpiar();
    opcion_ = c.respuesta;
    ModeloSerialesRenglones& m = chequeo();
    // False says the owner already stored the check: the saved serials are dropped without a
    // question.
    m.PreguntarAutoGuardar(c.preguntar);
    m.LimpiarGuardados();
    EXPECT_EQ(static_cast<int>(opciones_.size()), c.preguntas);
    if (!opciones_.empty()) {
      EXPECT_EQ(opciones_[0].titulo, SerialesGuardados::PreguntaGuardar());
      EXPECT_EQ(opciones_[0].opciones, (QStringList{SerialesGuardados::OpcionGuardar(), SerialesGuardados::OpcionNoGuardar()}));
      // Preselects the first option, to keep, so accepting the dialog as it stands loses nothing.
      EXPECT_EQ(opciones_[0].preseleccion, 1);
    }
    EXPECT_EQ(static_cast<int>(avisos_->preguntas().size()), c.mensajes);
    if (c.mensajes) {
      // The text names the computer, EQUIPO1, although the rows are stored under the station,
      // CAJA1.
      EXPECT_EQ(avisos_->ultima().texto, SerialesGuardados::MensajeRecuperar(QStringLiteral("EQUIPO1")));
    }
    EXPECT_EQ(guardados().contains(QStringLiteral("CAJA1|DEF|K-1")), c.quedan);
    // Another workstation's work, and this one's of another warehouse, wait
    // for their own checks.
    EXPECT_TRUE(guardados().contains(QStringLiteral("CAJA2|DEF|K-2")));
    EXPECT_TRUE(guardados().contains(QStringLiteral("CAJA1|LEJOS|K-3")));
    // Settled once: the window going away later asks nothing more.
    opciones_.clear();
    // Asks nothing even where K-1 is still saved, so it is the model that remembers having
    // settled, not the state of the table.
    m.LimpiarGuardados();
    EXPECT_TRUE(opciones_.empty());
  }
}

VELMORA_EN_CADA_MOTOR(GuardadosVentana);

}  // namespace
