#include "tablas/ui/CajasPanelTipo2.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "clsRecordset.h"
#include "numeros/Monto.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr const char* kSalida = "SalidaPanelTipo2";

// Selects the whole text on entering, as every box of the card does.
class ResaltarAlEntrar : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn)
      if (auto* c = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, c, [c] { c->selectAll(); });
    return false;
  }
};
}  // namespace

QLineEdit* CajasPanelTipo2::Caja(QWidget* panel, const QString& nombre, Salida salida) {
  auto* c = new QLineEdit(panel);
  c->setObjectName(nombre);
  c->setProperty(kSalida, static_cast<int>(salida));
  c->installEventFilter(new ResaltarAlEntrar(c));
  QObject::connect(c, &QLineEdit::editingFinished, c, [c] { AplicarSalida(c); });
  return c;
}

void CajasPanelTipo2::AplicarSalida(QLineEdit* caja) {
  if (!caja) return;
  QString t = caja->text().trimmed();
  if (caja->property(kSalida).toInt() == static_cast<int>(Salida::RecortarMayusculas)) t = t.toUpper();
  if (t != caja->text()) caja->setText(t);
}

QCheckBox* CajasPanelTipo2::Casilla(QWidget* panel, const QString& nombre, const QString& texto) {
  auto* c = new QCheckBox(texto, panel);
  c->setObjectName(nombre);
  return c;
}

QString CajasPanelTipo2::Cadena(int numero, const QString& porDefecto) {
  if (numero < 0) return porDefecto;
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? porDefecto : t;
}

QLabel* CajasPanelTipo2::Etiqueta(QWidget* panel, const QString& nombre, const QString& texto, int numero) {
  auto* l = new QLabel(Cadena(numero, texto), panel);
  l->setObjectName(nombre);
  return l;
}

void CajasPanelTipo2::EnlazarCasilla(QCheckBox* c, const clsRecordset& rs, const QString& campo, bool nuevo,
                                     bool porDefecto) {
  if (!c) return;
  c->setChecked(nuevo || rs.EsNulo(campo) ? porDefecto : rs.Logico(campo));
}

bool CajasPanelTipo2::MayorQueCero(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return false;
  const auto m = Monto::desdeVariant(rs.Valor(campo));
  return m && *m > Monto();
}

void CajasPanelTipo2::Fila(QGridLayout* g, QWidget* etiqueta, QWidget* control, int columnas) {
  const int fila = g->rowCount();
  if (etiqueta) g->addWidget(etiqueta, fila, 0);
  if (control) g->addWidget(control, fila, 1, 1, columnas);
}
