#include "items/OpcionesFichaItems.h"

#include <QVariant>

#include "opciones/clsOpcionManager.h"

const QString OpcionesFichaItems::kModulo = QStringLiteral("VELMORA_VLabel1");

namespace {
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
    QVariant valor = 1;
    opciones_->RegistrarOpcion_Modulo(kModulo, claveSaltar(i), claveSaltar(i), QString(), eNumerico, valor, false);
    saltar[i] = valor.toInt() == 1;
  }
}

void OpcionesFichaItems::GuardarSaltarCampo(int i, bool marcado) {
  if (i < 1 || i > kEntradasSaltar) return;
  saltar[i] = marcado;
  if (opciones_) opciones_->SetOpcionModulo(kModulo, claveSaltar(i), marcado ? 1 : 0, true);
}

QList<int> OpcionesFichaItems::BotonesDespuesDeGuardar(bool eraNuevo) const {
  QList<int> botones;
  if (soloAgregar && !eraNuevo) return botones;
  if (pedir[PedirSeriales]) botones << 1;
  if (pedir[PedirProveedores]) botones << 2;
  if (pedir[PedirPrecios]) botones << 3;
  if (pedir[PedirBarcodes]) botones << 0;
  return botones;
}

bool OpcionesFichaItems::PideCantidad(bool agregando) const {
  return pedir[PedirCantidad] && (agregando || !soloAgregar);
}
