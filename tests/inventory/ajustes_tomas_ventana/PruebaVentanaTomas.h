/*
 * Opens the window on a test database and replaces what it would ask a person or another service
 * with answers prepared by the test. SetUp fills an environment with callbacks that read the
 * fixture's members when called, so a test can change an answer while the window is open. What the
 * window asked is recorded and checked afterwards. The helpers drive the window by keystrokes and
 * read its list back as text.
 */
#pragma once
// The count areas window on each engine over the count store's small shop
// (warehouses DEF, TIENDA and CERRADO closed to adjustments; items A with
// lot L1, B of brand ACME, serial S, hidden H, composite K; another
// inventory INV2), the user ANA logged in. Every prompt is scripted and
// records whether a transaction was open when it was asked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "../ajustes_tomas/PruebaTomas.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "ServiciosLecturaConteo.h"
#include "ajustes/ui/frmTomasInventario.h"
#include "clsDB.h"

// Notes the transaction level at each message before the scripted answer is given. A prompt inside
// an open transaction would keep its locks for as long as the user takes to answer, and this lets
// a test catch it.
class MensajesTomas : public MensajesGuionados {
 public:
  explicit MensajesTomas(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  // True if a question asked so far contains the text; a fragment is enough.
  bool hubo(const QString& texto) const {
    for (const auto& p : preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  bool algunaEnTransaccion() const {
    for (int n : niveles)
      if (n > 0) return true;
    return false;
  }
  std::vector<int> niveles;

 private:
  clsDB& db_;
};

// The collector's reader: hands over the rows it was given.
class LectorDePrueba : public ServiciosLecturaConteo {
 public:
  bool Disponible() const override { return true; }
  // An empty error means success. With an error set it returns false, but the rows and the
  // reference are still filled in, so a window that used them despite the failure would be
  // noticed.
  bool LeerArchivo(QWidget*, QList<FilaConteo>& leidas, QString& referencia, QString& porque) override {
    ++lecturas;
    leidas = filas;
    referencia = QStringLiteral("colector-1.txt");
    porque = error;
    return error.isEmpty();
  }
  // Keeps the references in order, so a test can tell a file that was applied from one that was
  // merely read.
  void RegistrarAplicado(const QString& referencia) override { aplicados << referencia; }

  QList<FilaConteo> filas;
  QString error;
  int lecturas = 0;
  QStringList aplicados;
};

// Accepts each request and stores it without printing. SetUp does not install it; a test that
// needs reports puts it in the environment itself.
class ReportesTomas : public IServicioReportes {
 public:
  explicit ReportesTomas(bool disponible) : disponible_(disponible) {}
  bool Disponible() const override { return disponible_; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;

 private:
  bool disponible_;
};

class PruebaVentanaTomas : public PruebaTomas {
 protected:
  void SetUp() override {
    PruebaTomas::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so without
    // this check the lines below would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    avisos_ = std::make_unique<MensajesTomas>(db_);
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana')"));
    lector_ = std::make_shared<LectorDePrueba>();
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.usuario = QStringLiteral("ANA");
    // Grants each right except those in negados_, looked up at the moment of asking.
    e_.permiso = [this](qint32 p) { return !negados_.contains(p); };
    e_.buscarItem = [this](QWidget*, const QString& consulta) {
      busquedas_ << consulta;
      return elegidoEnBusqueda_;
    };
    // Hands out the queued answers one by one. Once the queue is empty it accepts with an empty
    // key, and the entry "<cancelar>" stands for the user cancelling.
    e_.elegirElemento = [this](QWidget*, const QString& pregunta, const QString&, QString& clave) {
      elementosPedidos_ << pregunta;
      clave = elementos_.isEmpty() ? QString() : elementos_.takeFirst();
      return clave != QStringLiteral("<cancelar>");
    };
    e_.elegirOpcion = [this](const QString& titulo, const QStringList& opciones) {
      // Recorded as one line, for example "Title: first | second", so title, options and order are
      // compared together.
      opcionesPedidas_ << titulo + QStringLiteral(": ") + opciones.join(QStringLiteral(" | "));
      return opcion_;
    };
    e_.elegirArchivoHoja = [this](QWidget*) { return archivoHoja_; };
    e_.lector = lector_;
  }
  void TearDown() override {
    // The messages object holds a reference to the database, so it goes before the base class
    // tears that down.
    avisos_.reset();
    PruebaTomas::TearDown();
  }

  // The window must be active before keys are sent, as focus depends on it. The environment is
  // passed here, so a test sets its own services before calling. The caller owns the window.
  std::unique_ptr<frmTomasInventario> abrir() {
    auto f = std::make_unique<frmTomasInventario>(e_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // The area typed and left with Enter.
  void area(frmTomasInventario& f, const QString& texto) {
    f.cmbModulo()->setFocus();
    f.cmbModulo()->setEditText(QString());
    QTest::keyClicks(f.cmbModulo()->lineEdit(), texto);
    QTest::keyClick(f.cmbModulo()->lineEdit(), Qt::Key_Return);
  }
  // An item and a quantity by keys: the code, Enter, the quantity, Enter.
  void contar(frmTomasInventario& f, const QString& item, const QString& cantidad) {
    f.cmbItem()->setFocus();
    f.cmbItem()->setEditText(QString());
    QTest::keyClicks(f.cmbItem()->lineEdit(), item);
    QTest::keyClick(f.cmbItem()->lineEdit(), Qt::Key_Return);
    // Focus is set explicitly, so the helper does not depend on where Enter left it after the
    // item. Any quantity already there is cleared first, or the digits would be added to it.
    f.txtCantidad()->setFocus();
    f.txtCantidad()->clear();
    QTest::keyClicks(f.txtCantidad(), cantidad);
    QTest::keyClick(f.txtCantidad(), Qt::Key_Return);
  }
  // Gives each row as warehouse/item/lot/counted quantity, such as DEF/A/L1/3, in the order shown.
  QStringList filas(const frmTomasInventario& f) {
    QStringList t;
    for (int i = 0; i < f.rpConteo()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = f.rpConteo()->topLevelItem(i);
      t << QStringLiteral("%1/%2/%3/%4").arg(it->text(frmTomasInventario::ColDeposito),
                                             it->text(frmTomasInventario::ColItem),
                                             it->text(frmTomasInventario::ColLote),
                                             it->text(frmTomasInventario::ColFisica));
    }
    return t;
  }
  QStringList textos(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
  }

  frmTomasInventario::Entorno e_;
  std::unique_ptr<MensajesTomas> avisos_;
  std::shared_ptr<LectorDePrueba> lector_;
  QSet<qint32> negados_;
  QStringList busquedas_;
  QString elegidoEnBusqueda_;
  QStringList elementos_;
  QStringList elementosPedidos_;
  QStringList opcionesPedidas_;
  qint32 opcion_ = 0;
  QString archivoHoja_;
};
