/*
 * Empties a combo or list and refills it from text and id pairs in the order given; the overloads
 * taking a definition only fetch its pairs.
 */
#include "ui/ListaEmulacionesControl.h"

#include <QComboBox>
#include <QListWidget>

#include "emulaciones/clsJqdDefinicionImpresora.h"

void ListaEmulacionesControl::Llenar(QComboBox* c, const QList<QPair<QString, int>>& emulaciones) {
  if (!c) return;
  c->clear();
  for (const auto& [texto, id] : emulaciones) c->addItem(texto, id);
}

void ListaEmulacionesControl::Llenar(QListWidget* c, const QList<QPair<QString, int>>& emulaciones) {
  if (!c) return;
  c->clear();
  for (const auto& [texto, id] : emulaciones) {
    // Built with the list as parent, the item appends itself and is owned by the list.
    auto* item = new QListWidgetItem(texto, c);
    item->setData(Qt::UserRole, id);
  }
}

void ListaEmulacionesControl::Llenar(QComboBox* c, const clsJqdDefinicionImpresora& definicion) {
  Llenar(c, definicion.ListaEmulaciones());
}

void ListaEmulacionesControl::Llenar(QListWidget* c, const clsJqdDefinicionImpresora& definicion) {
  Llenar(c, definicion.ListaEmulaciones());
}
