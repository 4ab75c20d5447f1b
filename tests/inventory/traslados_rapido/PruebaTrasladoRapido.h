#pragma once
// The quick transfer window on each engine: article A with 5 units in the
// general warehouse DEF, M with units UND and CAJA allowed for transfers
// (and a barcode of the box), the size-pattern article T, the serialised
// article S, the shop TIENDA and the external database's warehouse EXTERNO.
// The user ANA holds every right; the server's clock is fixed; every
// prompt records whether a transaction was open when it was asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <vector>

#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "traslados/clsTrasladoMercancia.h"
#include "traslados/ui/frmTrasladoLite.h"

// The scripted prompts, each with the transaction level of the database
// at the moment it was asked.
class MensajesVigiladosRapido : public MensajesGuionados {
 public:
  explicit MensajesVigiladosRapido(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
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

// A report engine that keeps what it was asked.
class ReportesRapido : public IServicioReportes {
 public:
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;
};

class PruebaTrasladoRapido : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    vigilados_ = std::make_unique<MensajesVigiladosRapido>(db_);
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02) "
                       "VALUES ('TALLAS', 'Tallas', 2, 'S', 'M')"));
    if (cuantos(QStringLiteral("Usuarios WHERE idUsuario = 'ANA'")) == 0)
      sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("M"));
    item(QStringLiteral("T"));
    item(QStringLiteral("S"), 0, true);
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    for (const char* i : {"A", "M", "T", "S"})
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("M"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('7590001', 'M', 'CAJA')"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = 2.5, CostoActual = 2.5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("M"), QStringLiteral("CAJA"),
               QStringLiteral("4"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("2"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('DEF', 'EXTERNO', 'E', 1)"));
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("ANA");
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.loteAbierto = [](clsDB&) { return 7; };
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); };
    e_.permiso = [this](qint32 p) { return p != negado_; };
    e_.reportes = std::make_shared<ReportesRapido>();
    e_.resolverCodigo = [this](CodigoItemResuelto& r, const QString&) {
      // The scanner's codes: the box's barcode and a serial of S.
      if (r.Codigo == QStringLiteral("7590001")) {
        r.Codigo = QStringLiteral("M");
        r.Unidad = QStringLiteral("CAJA");
        r.Encontrado = true;
      } else if (r.Codigo == QStringLiteral("SN-001")) {
        r.Codigo = QStringLiteral("S");
        r.SerialOut = QStringLiteral("SN-001");
        r.Encontrado = true;
      }
      resueltos_ << r.Codigo;
    };
    e_.elegirUnidad = [this](QWidget*, const QString& item, const QList<PresentacionDisponible>& unidades) {
      QStringList l;
      for (const PresentacionDisponible& u : unidades) l << u.idUnidad;
      unidadesOfrecidas_ << item + QStringLiteral(":") + l.join(u',');
      if (unidades.isEmpty()) return QString();
      if (unidades.size() == 1) return unidades.first().idUnidad;
      return unidadElegida_;
    };
    e_.abrirItem = [this](QWidget*, const QString& i) { itemsAbiertos_ << i; };
    e_.buscarItem = [this](QWidget*, const QString& t) {
      busquedas_ << t;
      return QStringLiteral("A");
    };
    e_.sincronizarCantidades = [this](QWidget*, const QString& u) { sincronizados_ << u; };
  }
  void TearDown() override {
    vigilados_.reset();
    PruebaItems::TearDown();
  }

  ReportesRapido& reportes() { return static_cast<ReportesRapido&>(*e_.reportes); }

  // The window as the card framework leaves it: lists filled, shown.
  std::unique_ptr<frmTrasladoLite> abrir() {
    auto f = std::make_unique<frmTrasladoLite>(e_);
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QApplication::processEvents();
    return f;
  }
  // The target chosen in its combo.
  static void hasta(frmTrasladoLite& f, const QString& deposito) {
    f.cmbDepositoHasta()->setCurrentIndex(f.cmbDepositoHasta()->findText(deposito));
  }
  // A code typed or scanned into the item box and confirmed with Enter.
  static void codigo(frmTrasladoLite& f, const QString& texto) {
    f.cmbItem()->setFocus();
    QApplication::processEvents();
    f.cmbItem()->lineEdit()->clear();
    QTest::keyClicks(f.cmbItem()->lineEdit(), texto);
    QTest::keyClick(f.cmbItem()->lineEdit(), Qt::Key_Return);
    // A dialog that asked the unit gives the window back.
    if (!f.isActiveWindow()) {
      f.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    QApplication::processEvents();
  }
  // A quantity typed over the box's text and confirmed with Enter.
  static void cantidad(frmTrasladoLite& f, const QString& texto) {
    f.txtCantidad()->selectAll();
    if (!texto.isEmpty()) QTest::keyClicks(f.txtCantidad(), texto);
    QTest::keyClick(f.txtCantidad(), Qt::Key_Return);
  }
  // The list's rows, each as its cells joined by "|".
  static QStringList filas(const frmTrasladoLite& f) {
    QStringList r;
    for (int i = 0; i < f.lvTraslado()->topLevelItemCount(); ++i) {
      QStringList celdas;
      const QTreeWidgetItem* it = f.lvTraslado()->topLevelItem(i);
      for (int c = 0; c < 6; ++c) celdas << it->text(c);
      r << celdas.join(u'|');
    }
    return r;
  }
  // On hand of a row of the inventory; NaN-free text, "-" when none.
  QString stock(const char* deposito, const char* item, const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' "
                                            "AND idItem = '%2' AND idUnidad = '%3' AND ItemCapaCodigo = 'DEF'")
                                 .arg(QString::fromLatin1(deposito), QString::fromLatin1(item),
                                      QString::fromLatin1(unidad)));
    if (v.isNull()) return QStringLiteral("-");
    return clsRecordset::MontoDe(v).toString();
  }
  // The screen as it is now, when VELMORA_CAPTURA names a file.
  static void capturar(const char* paso) {
    const QByteArray destino = qgetenv("VELMORA_CAPTURA");
    if (destino.isEmpty()) return;
    QString ruta = QString::fromLocal8Bit(destino);
    ruta.insert(ruta.lastIndexOf(u'.'), QString::fromLatin1(paso));
    // Only while capturing: the window system paints what was just shown.
    QTest::qWait(400);
    const QByteArray orden = QByteArrayLiteral("import -window root ") + ruta.toLocal8Bit();
    EXPECT_EQ(std::system(orden.constData()), 0);
  }

  EntornoTrasladoRapido e_;
  std::unique_ptr<MensajesVigiladosRapido> vigilados_;
  qint32 negado_ = -1;
  QString unidadElegida_ = QStringLiteral("CAJA");
  QStringList resueltos_;
  QStringList unidadesOfrecidas_;
  QStringList itemsAbiertos_;
  QStringList busquedas_;
  QStringList sincronizados_;
};
