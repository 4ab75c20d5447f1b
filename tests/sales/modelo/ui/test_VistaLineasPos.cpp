// The point of sale's line list: rows coming in paint only from the first
// new row down, what it shows stays what a whole repaint would show, a
// clearing repaint paints the list once, and its header measures its
// captions again only when what they are measured from changes.
#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "EstiloQueCuentaCabeceras.h"
#include "modelo/ui/VistaLineasPos.h"

namespace {

// Counts the cells painted, row by row.
class DelegadoContador : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    ++pintadas[i.row()];
    QStyledItemDelegate::paint(p, o, i);
  }
  mutable std::map<int, int> pintadas;
};

// Counts the list's paint events.
class ContadorPintura : public QObject {
 public:
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

// Rows of three cells; each row keeps the text it was given when it came in.
class Filas : public QAbstractTableModel {
 public:
  explicit Filas(int n) {
    for (int i = 0; i < n; ++i) textos_ << QStringLiteral("L%1").arg(i);
  }
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(textos_.size()); }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex& i, int rol) const override {
    if (rol != Qt::DisplayRole || !i.isValid()) return {};
    return QStringLiteral("%1 c%2").arg(textos_.at(i.row())).arg(i.column());
  }
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override {
    if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, o, rol);
    return seccion == 1 && !titulo_.isEmpty() ? titulo_ : QStringLiteral("Columna %1").arg(seccion);
  }
  // The second column's caption.
  void Titulo(const QString& t) {
    titulo_ = t;
    emit headerDataChanged(Qt::Horizontal, 1, 1);
  }
  void Insertar(int posicion, int cuantas) {
    beginInsertRows({}, posicion, posicion + cuantas - 1);
    for (int i = 0; i < cuantas; ++i) textos_.insert(posicion + i, QStringLiteral("N%1").arg(i));
    endInsertRows();
  }
  void Quitar(int posicion, int cuantas) {
    beginRemoveRows({}, posicion, posicion + cuantas - 1);
    textos_.remove(posicion, cuantas);
    endRemoveRows();
  }
  void Cambiar(int fila) {
    textos_[fila] = QStringLiteral("cambiada");
    emit dataChanged(index(fila, 0), index(fila, 2));
  }
  // Every row again, as a clearing repaint lays the list out.
  void Reiniciar(int n) {
    beginResetModel();
    textos_.clear();
    for (int i = 0; i < n; ++i) textos_ << QStringLiteral("R%1").arg(i);
    endResetModel();
  }

 private:
  QStringList textos_;
  QString titulo_;
};

// A list about ten rows high over `filas` rows, shown and painted.
struct Lista {
  Filas modelo;
  VistaLineasPos vista;
  DelegadoContador* delegado = new DelegadoContador(&vista);

  explicit Lista(int filas) : modelo(filas) {
    vista.setModel(&modelo);
    vista.setItemDelegate(delegado);
    vista.verticalHeader()->hide();
    vista.verticalHeader()->setDefaultSectionSize(20);
    vista.resize(400, 10 * 20 + 2 * vista.frameWidth() + vista.horizontalHeader()->sizeHint().height());
    vista.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&vista));
    Asentar();
    delegado->pintadas.clear();
  }

  void Asentar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  // The rows painted again since the last look, lowest first.
  std::vector<int> Pintadas() {
    std::vector<int> filas;
    for (const auto& [fila, veces] : delegado->pintadas) filas.push_back(fila);
    delegado->pintadas.clear();
    return filas;
  }

  // The list as the screen holds it, against the list painted whole.
  void EsperarIgualARepintadaEntera() {
    QScreen* pantalla = vista.screen();
    ASSERT_NE(pantalla, nullptr);
    const QImage enPantalla = pantalla->grabWindow(vista.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage entera = vista.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(enPantalla.size(), entera.size());
    EXPECT_TRUE(enPantalla == entera);
  }
};

struct CasoInsercion {
  const char* caso;
  int filas;        // rows before
  int posicion;     // where the new rows go in
  int nuevas;       // how many
  std::vector<int> pintadas;  // rows painted again
};

class VistaLineasPosInsercion : public ::testing::TestWithParam<CasoInsercion> {};

TEST_P(VistaLineasPosInsercion, PintaSoloDesdeLaPrimeraFilaNueva) {
  const CasoInsercion& c = GetParam();
  Lista l(c.filas);
  l.modelo.Insertar(c.posicion, c.nuevas);
  l.Asentar();
  EXPECT_EQ(l.Pintadas(), c.pintadas) << c.caso;
  EXPECT_EQ(l.vista.verticalScrollBar()->maximum(), std::max(0, c.filas + c.nuevas - 10)) << c.caso;
  l.EsperarIgualARepintadaEntera();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VistaLineasPosInsercion,
    ::testing::Values(
        // A scanned line on a long sale: below what the list shows.
        CasoInsercion{"al final, fuera de la vista", 50, 50, 1, {}},
        // A short sale: the new rows are painted, the listed ones are not.
        CasoInsercion{"al final, a la vista", 3, 3, 2, {3, 4}},
        // Rows in between move down: painted from the first new one.
        CasoInsercion{"en medio", 6, 2, 1, {2, 3, 4, 5, 6}},
        // A new first row moves every row shown.
        CasoInsercion{"al principio", 20, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const ::testing::TestParamInfo<CasoInsercion>& i) { return "caso" + std::to_string(i.index); });

TEST(VistaLineasPos, FilasQuitadasSeRepintanEnteras) {
  Lista l(6);
  l.modelo.Quitar(1, 2);
  l.Asentar();
  EXPECT_EQ(l.Pintadas(), std::vector<int>({0, 1, 2, 3}));
  l.EsperarIgualARepintadaEntera();
}

TEST(VistaLineasPos, UnaRepintadaEnteraPintaLaListaUnaVez) {
  Lista l(30);
  ContadorPintura contador;
  l.vista.viewport()->installEventFilter(&contador);
  l.modelo.Reiniciar(12);
  l.Asentar();
  EXPECT_EQ(contador.pinturas, 1);
  EXPECT_EQ(l.Pintadas(), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(l.vista.verticalScrollBar()->maximum(), 2);
  l.EsperarIgualARepintadaEntera();
}

// The header of a list whose middle column takes the spare width: a row
// coming in (a scan) leaves the captions unmeasured, while a caption, the
// font or a hidden column change the header's height as they change the
// table's own.
TEST(VistaLineasPos, LaCabeceraSeMideDeNuevoSoloSiCambiaLoQueMuestra) {
  Lista l(50);
  EstiloQueCuentaCabeceras estilo;
  QHeaderView* h = l.vista.horizontalHeader();
  h->setStyle(&estilo);
  h->setSectionResizeMode(1, QHeaderView::Stretch);
  l.Asentar();
  const int alto = h->height();
  estilo.medidas = 0;
  for (int i = 0; i < 3; ++i) {
    l.modelo.Insertar(l.modelo.rowCount(), 1);
    l.Asentar();
  }
  EXPECT_EQ(estilo.medidas, 0);
  EXPECT_EQ(h->height(), alto);

  const auto altoTras = [&](const std::function<void()>& cambio) {
    cambio();
    l.Asentar();
    return h->height();
  };
  EXPECT_GT(altoTras([&] { l.modelo.Titulo(QStringLiteral("Dos\nlíneas")); }), alto);
  EXPECT_EQ(altoTras([&] { l.modelo.Titulo(QString()); }), alto);
  const QFont fuente = h->font();
  QFont grande = fuente;
  grande.setPointSize(fuente.pointSize() * 3);
  EXPECT_GT(altoTras([&] { h->setFont(grande); }), alto);
  EXPECT_EQ(altoTras([&] { h->setFont(fuente); }), alto);
  l.modelo.Titulo(QStringLiteral("Dos\nlíneas"));
  l.Asentar();
  EXPECT_EQ(altoTras([&] { l.vista.setColumnHidden(1, true); }), alto);
  EXPECT_GT(altoTras([&] { l.vista.setColumnHidden(1, false); }), alto);
  h->setStyle(nullptr);
}

}  // namespace
