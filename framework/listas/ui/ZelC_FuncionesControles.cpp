#include "listas/ui/ZelC_FuncionesControles.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/GuardiaBloqueoEntrada.h"
#include "listas/ui/ListasLargas.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// Set while BloquearEntrada holds the input.
bool g_bloqueoPorBandera = false;

int buscarEnCombo(QComboBox* c, const QString& texto) { return c->findText(texto, Qt::MatchFixedString); }

int buscarEnLista(QListWidget* l, const QString& texto) {
  const QList<QListWidgetItem*> hallados = l->findItems(texto, Qt::MatchFixedString);
  return hallados.isEmpty() ? -1 : l->row(hallados.first());
}

template <typename Igual>
int buscarDato(QWidget* C, const QVariant& valor, Igual igual) {
  if (auto* c = qobject_cast<QComboBox*>(C)) {
    if (ListasLargas::ModeloDe(c)) return c->findData(valor, Qt::UserRole, Qt::MatchExactly);
    for (int i = 0; i < c->count(); ++i)
      if (igual(c->itemData(i))) return i;
  } else if (auto* l = qobject_cast<QListWidget*>(C)) {
    for (int i = 0; i < l->count(); ++i)
      if (igual(l->item(i)->data(Qt::UserRole))) return i;
  }
  return -1;
}

void seleccionar(QWidget* C, int i) {
  if (auto* c = qobject_cast<QComboBox*>(C)) c->setCurrentIndex(i);
  else if (auto* l = qobject_cast<QListWidget*>(C)) l->setCurrentRow(i);
}

bool esNumero(const QVariant& v, double& n) {
  if (!v.isValid() || v.isNull()) return false;
  bool ok = false;
  n = v.toDouble(&ok);
  return ok;
}
}  // namespace

void ZelC_FuncionesControles::CopiarCombo(QComboBox* Origen, QComboBox* Destino, bool Agregar) {
  if (!Origen || !Destino) return;
  // A long list is shared as a list of its own rather than copied row by row.
  if (auto* largo = ListasLargas::ModeloDe(Origen); largo && !Agregar) {
    ListasLargas::Instalar(Destino, largo->Clonar());
    return;
  }
  Destino->setUpdatesEnabled(false);
  if (!Agregar) {
    ListasLargas::Quitar(Destino);
    Destino->clear();
  }
  for (int i = 0; i < Origen->count(); ++i) Destino->addItem(Origen->itemText(i), Origen->itemData(i));
  Destino->setUpdatesEnabled(true);
}

bool ZelC_FuncionesControles::SeleccionarTextoCombo(QWidget* C, const QString& Texto, bool Seleccionar,
                                                    bool Agregar) {
  auto* combo = qobject_cast<QComboBox*>(C);
  auto* lista = qobject_cast<QListWidget*>(C);
  if (!combo && !lista) return false;
  const int cuenta = combo ? combo->count() : lista->count();
  auto agregar = [&]() -> int {
    if (combo) {
      combo->addItem(Texto);
      // A long list takes no entries; an editable box still shows the text.
      if (combo->count() == cuenta) {
        if (Seleccionar && combo->isEditable()) combo->setEditText(Texto);
        return -1;
      }
      return combo->count() - 1;
    }
    lista->addItem(Texto);
    return lista->count() - 1;
  };
  if (cuenta == 0) {
    if (Agregar && Seleccionar) {
      const int nueva = agregar();
      if (nueva >= 0) seleccionar(C, nueva);
    }
    return false;
  }
  const int hallado = combo ? buscarEnCombo(combo, Texto) : buscarEnLista(lista, Texto);
  if (hallado < 0) {
    if (Agregar) {
      const int nueva = agregar();
      if (Seleccionar && nueva >= 0) seleccionar(C, nueva);
    }
    return false;
  }
  if (Seleccionar) seleccionar(C, hallado);
  return true;
}

bool ZelC_FuncionesControles::SeleccionarPorItemData(QWidget* C, qint32 Valor, bool Seleccionar) {
  const int i = buscarDato(C, QVariant(Valor), [Valor](const QVariant& d) {
    double n = 0;
    return esNumero(d, n) && n == Valor;
  });
  if (i >= 0 && Seleccionar) seleccionar(C, i);
  return i >= 0;
}

bool ZelC_FuncionesControles::SeleccionarPorItemData2(QWidget* C, const QString& Valor, bool Seleccionar) {
  bool ok = false;
  const double buscado = Valor.trimmed().toDouble(&ok);
  if (!ok) return false;
  const int i = buscarDato(C, QVariant(buscado), [buscado](const QVariant& d) {
    double n = 0;
    return esNumero(d, n) && n == buscado;
  });
  if (i >= 0 && Seleccionar) seleccionar(C, i);
  return i >= 0;
}

void ZelC_FuncionesControles::EnterComoTab(int& KeyAscii, QWidget* Control) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  QWidget* desde = Control ? Control : QApplication::focusWidget();
  QWidget* ventana = desde ? desde->window() : QApplication::activeWindow();
  if (!ventana) return;
  // The window moves the focus on a Tab before any control sees it.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(ventana, &tab);
}

bool ZelC_FuncionesControles::EnterComoTabEnEvento(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<QKeyEvent*>(evento);
  if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() != Qt::NoModifier) return false;
  int tecla = 13;
  EnterComoTab(tecla, qobject_cast<QWidget*>(objeto));
  return tecla == 0;
}

void ZelC_FuncionesControles::BloquearEntrada(bool Bloquear) {
  if (Bloquear == g_bloqueoPorBandera) return;
  g_bloqueoPorBandera = Bloquear;
  if (Bloquear) GuardiaBloqueoEntrada::bloquear();
  else GuardiaBloqueoEntrada::desbloquear();
}

void ZelC_FuncionesControles::ErrorValidacion(QWidget* C, const QString& Mensaje) {
  if (C && C->isVisible() && C->isEnabled()) C->setFocus(Qt::OtherFocusReason);
  ServicioMensajes::MsgBox(Mensaje, vb::OKOnly | vb::Exclamation, QString::fromUtf8(kTituloErrorValidacion));
}

int ZelC_FuncionesControles::IndiceSeleccionado(const QComboBox* C) {
  if (!C) return -1;
  const int i = C->currentIndex();
  if (i < 0 || !C->isEditable()) return i;
  return C->itemText(i).compare(C->currentText(), Qt::CaseInsensitive) == 0 ? i : -1;
}
