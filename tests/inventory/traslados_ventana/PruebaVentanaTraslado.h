/*
 * Drives the transfer window by keyboard against a prepared database and records what it asks,
 * searches and prints. SetUp() fills the tables and then the environment e_, from which abrir()
 * builds the window; comenzar(), teclearItem() and renglon() press the keys. The callbacks in e_
 * read the fixture's members when they are called, so a test can change a right or a search result
 * while the window is open. They also hold a pointer to the fixture, so windows must be destroyed
 * before it.
 */
#pragma once
// The transfer window on each engine over a small shop: items A (5 in DEF,
// 1 in TIENDA) and F (3.5 in DEF), lot L1 of A in DEF, a serialised item S,
// warehouses DEF and TIENDA (regular), EXT1 of external database SUC2
// (kind 1), the user ANA logged in with every right but those the test
// takes away. Every prompt records whether a transaction was open when it
// was asked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "entorno/RegionalVelmora.h"
#include "clsDB.h"
#include "traslados/ui/Dupla.h"
#include "traslados/ui/frmTraslado.h"
#include "ui/CamposFormulario.h"

// Answers message boxes from the script of its base class and also notes the transaction level at
// each one, so a test can prove that no lock is held while a user is thinking.
class MensajesAnotados : public MensajesGuionados {
 public:
  // Keeps a reference to the database without owning it, so this object has to be destroyed first.
  explicit MensajesAnotados(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    // Read before the base class handles the message, so it shows the state at the moment of
    // asking.
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  // Looks for a case-sensitive fragment in the recorded messages, so a test need not repeat the
  // full wording.
  bool hubo(const QString& texto) const {
    for (const auto& p : preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  // Level 0 means no open transaction; one higher value among those recorded is enough for true.
  bool algunaEnTransaccion() const {
    for (int n : niveles)
      if (n > 0) return true;
    return false;
  }
  // One entry per MsgBox call, in the order asked. Nothing in this class empties it.
  std::vector<int> niveles;

 private:
  clsDB& db_;
};

// Report service that prints nothing: it keeps each request for inspection and reports success.
// Whether it is available is fixed on construction.
class ReportesPedidos : public IServicioReportes {
 public:
  explicit ReportesPedidos(bool disponible) : disponible_(disponible) {}
  bool Disponible() const override { return disponible_; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;

 private:
  bool disponible_;
};

class PruebaVentanaTraslado : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // GoogleTest goes on with this body after the base SetUp() skips or fails, so without the
    // check the inserts would run on an engine that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    avisos_ = std::make_unique<MensajesAnotados>(db_);
    // Collects the balloon texts instead of showing them. The hook is global and captures this
    // fixture, so TearDown() has to remove it.
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& t, const QString&, int) { globos_ << t; });
    departamento(QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana')"));
    for (const char* d : {"TIENDA"})
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', '%1', '%1')")
              .arg(QLatin1String(d)));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, idDBExterna, InvExterna, "
                       "DepositoExterno) VALUES ('DEF', 'EXT1', 'Sucursal 2', 1, 'SUC2', 'DEF', 'PRINCIPAL')"));
    for (const char* i : {"A", "F"}) {
      item(QString::fromLatin1(i));
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
    item(QStringLiteral("S"), 0, true);
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // No WHERE, so every unit row gets the same average cost, and it must come after the items are
    // created. Two units then cost 5.
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = 2.5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("1"));
    // Lot L1 is a stock row of its own beside the default lot DEF: stock("DEF", "A") gives 5, and
    // with "L1" it gives 2.
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("2"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("F"), QStringLiteral("UND"),
               QStringLiteral("3.5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("2"));
    // Only changes rows that already exist, so it has to follow every existencia() call above.
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("ANA");
    // A fixed clock, so that dates written by the window can be compared exactly.
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); };
    // Everything is allowed except what is in negados_, which is consulted at each call.
    e_.permiso = [this](qint32 p) { return !negados_.contains(p); };
    e_.reportes = std::make_shared<ReportesPedidos>(true);
    // Notes the text searched for and returns the item the test chose beforehand, which is empty
    // unless set.
    e_.buscarItem = [this](QWidget*, const QString& texto) {
      busquedas_ << texto;
      return elegidoEnBusqueda_;
    };
  }
  void TearDown() override {
    // Removed first, because the hook writes into globos_, which goes away with the fixture.
    CamposFormulario::establecerGlobo({});
    avisos_.reset();
    PruebaItems::TearDown();
  }

  // Opens a window as the program would: extra information first if there is any, then the codes,
  // then the display. An invalid QVariant, the default, means there is none.
  std::unique_ptr<frmTraslado> abrir(const QVariant& extra = {}) {
    auto f = std::make_unique<frmTraslado>(e_);
    if (extra.isValid()) f->local_InfoAdicional(extra);
    EXPECT_TRUE(f->LlenarCodigo());
    // Replaces the review list with the number in revision_, so no dialog opens.
    f->elegirRevision = [this](frmTraslado&) { return revision_; };
    f->show();
    f->activateWindow();
    // Keys and focus depend on the window being active, so the helpers must not start earlier.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Enter in the code box: a new transfer.
  void comenzar(frmTraslado& f) {
    f.cmbCodigo()->setFocus();
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  void teclearItem(frmTraslado& f, const QString& codigo) {
    f.cmbItem()->setFocus();
    // Clears what an earlier line left behind, otherwise the new code would be typed onto it.
    f.cmbItem()->setEditText(QString());
    QTest::keyClicks(f.cmbItem(), codigo);
    QTest::keyClick(f.cmbItem(), Qt::Key_Return);
  }
  // A line by keys: item, Enter through unit and source, the quantity
  // typed, the target chosen, Enter storing it.
  void renglon(frmTraslado& f, const QString& item, const QString& cantidad, const QString& hasta = "TIENDA",
               const QString& desde = QString(), const QString& lote = QStringLiteral("DEF")) {
    teclearItem(f, item);
    // If the code was not accepted there is no line to fill in, and the caller can check the
    // window as it stands.
    if (!f.ItemCargado()) return;
    if (lote != QStringLiteral("DEF") || f.cmbUnidad()->count() > 1) {
      frmTraslado::UbicarComboBoxDuplaString(QStringLiteral("UND"), lote, f.cmbUnidad());
      // Qt sends activated only when a user picks an entry, not when code sets the index, so it is
      // sent by hand to make the window react.
      emit f.cmbUnidad()->activated(f.cmbUnidad()->currentIndex());
    }
    QTest::keyClick(f.cmbUnidad(), Qt::Key_Return);
    if (!desde.isEmpty()) frmTraslado::UbicarComboBoxDuplaPrimerValor(desde, f.cmbDepositoDesde());
    QTest::keyClick(f.cmbDepositoDesde(), Qt::Key_Return);
    // Selecting the text first makes the typed quantity replace the one already there.
    f.txtCantidad()->selectAll();
    QTest::keyClicks(f.txtCantidad(), local(cantidad));
    QTest::keyClick(f.txtCantidad(), Qt::Key_Return);
    frmTraslado::UbicarComboBoxDuplaPrimerValor(hasta, f.cmbDepositoHasta());
    QTest::keyClick(f.cmbDepositoHasta(), Qt::Key_Return);
  }
  QString stock(const char* deposito, const char* item, const char* lote = "DEF") {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' "
                                            "AND idItem = '%2' AND ItemCapaCodigo = '%3'")
                                 .arg(QString::fromLatin1(deposito), QString::fromLatin1(item),
                                      QString::fromLatin1(lote)));
    // A dash means there is no stock row at all, which tests can tell from a row whose quantity is
    // zero.
    if (v.isNull()) return QStringLiteral("-");
    return Monto::desdeVariant(v).value_or(Monto()).toString();
  }
  // A number as the user types it here: the locale's decimal point.
  static QString local(QString invariante) {
    // In a locale with a decimal comma, 3.5 is typed as 3,5. The parameter is a copy, so the
    // caller's text stays as it was.
    return invariante.replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint());
  }
  QStringList textos(QComboBox* c) {
    QStringList t;
    // Takes T1 from each entry's Dupla, so tests compare the stored value instead of the caption.
    for (int i = 0; i < c->count(); ++i) t << Dupla::De(c, i).T1;
    return t;
  }

  EntornoTraslado e_;
  std::unique_ptr<MensajesAnotados> avisos_;
  // Numbers of the rights the user lacks; empty at first, so everything is permitted.
  QSet<qint32> negados_;
  QStringList busquedas_;
  QString elegidoEnBusqueda_;
  QStringList globos_;
  // What the review list picks.
  qint32 revision_ = 0;
};
