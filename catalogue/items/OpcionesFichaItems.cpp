/*
 * Keeps the item card's fill-in prompts and skip-field marks in memory, loads and stores them
 * through the options manager, and works out which prompts follow a save. Without a manager,
 * loading leaves the members as they are and storing writes nothing.
 */
#include "items/OpcionesFichaItems.h"

#include <QVariant>

#include "opciones/clsOpcionManager.h"

const QString OpcionesFichaItems::kModulo = QStringLiteral("VELMORA_VLabel1");

namespace {
// The position in this table is also the index into pedir, so its order must match the entry
// constants.
constexpr enumIndiceOpcionesSistema kOpcionesLlenado[OpcionesFichaItems::kEntradasLlenado] = {
    eOpcionesLlenarItem_PedirCantidades, eOpcionesLlenarItem_PedirFotografias, eOpcionesLlenarItem_PedirSeriales,
    eOpcionesLlenarItem_PedirProveedores, eOpcionesLlenarItem_PedirPrecios,     eOpcionesLlenarItem_PedirBarcodes};

QString claveSaltar(int i) { return QStringLiteral("C") + QString::number(i); }
}  // namespace

void OpcionesFichaItems::CargarOpcionesLlenado() {
  if (!opciones_) return;
  for (int i = 0; i < kEntradasLlenado; ++i) pedir[i] = opciones_->NumeroOpcion(kOpcionesLlenado[i]) != 0;
  soloAgregar = opciones_->NumeroOpcion(eOpcionesLlenarItem_SoloAgregar) != 0;
}

void OpcionesFichaItems::GuardarOpcionesLlenado() const {
  if (!opciones_) return;
  for (int i = 0; i < kEntradasLlenado; ++i) opciones_->SetOpcionA(kOpcionesLlenado[i], pedir[i] ? 1 : 0);
  opciones_->SetOpcionA(eOpcionesLlenarItem_SoloAgregar, soloAgregar ? 1 : 0);
}

void OpcionesFichaItems::CargarSaltarCampos() {
  if (!opciones_) return;
  for (int i = 1; i <= kEntradasSaltar; ++i) {
    // The value starts at 1 on every turn, so a field is skipped by default; after the call, only
    // exactly 1 counts as marked.
    QVariant valor = 1;
    opciones_->RegistrarOpcion_Modulo(kModulo, claveSaltar(i), claveSaltar(i), QString(), eNumerico, valor, false);
    saltar[i] = valor.toInt() == 1;
  }
}

void OpcionesFichaItems::GuardarSaltarCampo(int i, bool marcado) {
  // Entries run from 1 to kEntradasSaltar inclusive; other numbers are ignored. The mark in memory
  // changes even without a manager.
  if (i < 1 || i > kEntradasSaltar) return;
  saltar[i] = marcado;
  if (opciones_) opciones_->SetOpcionModulo(kModulo, claveSaltar(i), marcado ? 1 : 0, true);
}

QList<int> OpcionesFichaItems::BotonesDespuesDeGuardar(bool eraNuevo, const std::function<bool(int)>& disponible) const {
  QList<int> botones;
  // With soloAgregar set, saving an existing item prompts for nothing.
  if (soloAgregar && !eraNuevo) return botones;
  // The list order is the prompt order, with barcodes last. An empty disponible function means
  // every button is available.
  for (const int boton : {1, 2, 3, 0})
    if (pedir[EntradaDeBoton(boton)] && (!disponible || disponible(boton))) botones << boton;
  return botones;
}

int OpcionesFichaItems::EntradaDeBoton(int boton) {
  switch (boton) {
    case 0:
      return PedirBarcodes;
    case 1:
      return PedirSeriales;
    case 2:
      return PedirProveedores;
    case 3:
      return PedirPrecios;
    default:
      // No entry matches; -1 must not be used as an index into pedir. The loop above passes only 0
      // to 3.
      return -1;
  }
}

bool OpcionesFichaItems::PideCantidad(bool agregando) const {
  return pedir[PedirCantidad] && (agregando || !soloAgregar);
}
