#include "balanza/Balanza.h"

#include "balanza/IDialogosBalanza.h"
#include "balanza/LecturaBalanza.h"
#include "balanza/clsEtiquetaBalanza.h"
#include "clsDB.h"
#include "clsRecordset.h"

Balanza::Balanza(clsDB& db, AjustesBalanza ajustes, IDialogosBalanza* dialogos)
    : db_(db), ajustes_(std::move(ajustes)), dialogos_(dialogos) {}

Balanza::Balanza(clsDB& db, IDialogosBalanza* dialogos) : db_(db), dialogos_(dialogos) {}

const AjustesBalanza& Balanza::Ajustes() {
  if (!ajustes_) ajustes_ = AjustesBalanza::Leer();
  return *ajustes_;
}

bool Balanza::ModoCantidadPermiteDecimales(qint32 modo) {
  return modo == kPeso || modo == kDecimales || modo == kArea || modo == kOtroDecimal;
}

Monto Balanza::Kilos(qint32 gramos) { return Monto::desdeDiezmilesimas(qint64(gramos) * 10); }

qint32 Balanza::ModoUnidad(const QString& idItem, const QString& idUnidad) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs, QStringLiteral("SELECT UtilizaBalanzaVenta FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
          {idItem, idUnidad}, {.avisarError = false}))
    return kEnteros;
  if (rs.Eof()) return kEnteros;
  return rs.Entero(QStringLiteral("UtilizaBalanzaVenta"));
}

bool Balanza::ObtenerCantidadSegunModo(const QString& idItem, const QString& idUnidad, Monto& cantidad, bool& fijada,
                                       const Monto& precioEtiqueta, DatosModoCantidad& info) {
  DatosModoCantidad trabajo = info;
  const qint32 modo = ModoUnidad(idItem, idUnidad);
  auto soloModo = [&trabajo](qint32 m) {
    trabajo = DatosModoCantidad{};
    trabajo.UtilizaBalanzaVenta = m;
  };
  switch (modo) {
    case kEnteros:
      soloModo(kEnteros);
      fijada = false;
      break;
    case kPeso:
      if (!CantidadPorPeso(idItem, idUnidad, cantidad, fijada, precioEtiqueta)) return false;
      soloModo(kPeso);
      break;
    case kUnaPieza:
      cantidad = Monto(1);
      fijada = true;
      soloModo(kUnaPieza);
      break;
    case kDecimales:
      soloModo(kDecimales);
      break;
    case kArea:
      if (!PedirArea(trabajo, cantidad)) return false;
      fijada = true;
      break;
    default:
      return false;
  }
  info = trabajo;
  return true;
}

bool Balanza::CantidadPorPeso(const QString& idItem, const QString& idUnidad, Monto& cantidad, bool& fijada,
                              const Monto& precioEtiqueta) {
  if (ModoUnidad(idItem, idUnidad) != kPeso) return false;
  if (precioEtiqueta > Monto()) {
    // Priced by a weighed label: the label is the quantity's source, the
    // scale is not read.
    cantidad = Monto();
    fijada = true;
    return true;
  }
  // A negative label price is no label: the scale is read as for any line.
  const std::optional<qint32> gramos = LeerPeso();
  if (!gramos) return false;
  cantidad = Kilos(*gramos);
  fijada = true;
  return true;
}

std::optional<qint32> Balanza::LeerPeso() {
  if (!dialogos_) return std::nullopt;
  std::optional<qint32> g;
  if (BalanzaConfigurada()) {
    g = dialogos_->LeerBalanza(LecturaBalanza::NombrePuerto(Ajustes().puerto));
  } else {
    g = dialogos_->PedirGramos();
  }
  if (!g || *g <= 0) return std::nullopt;
  return g;
}

bool Balanza::PedirArea(DatosModoCantidad& info, Monto& cantidad) {
  if (!dialogos_) return false;
  DatosModoCantidad d = info;
  Monto m = cantidad;
  if (!dialogos_->PedirArea(d, m)) return false;
  // A dialog that accepts lengths making no area gives no quantity.
  if (!(m > Monto())) return false;
  d.UtilizaBalanzaVenta = kArea;
  d.ModoCantZ3 = Monto();
  info = d;
  cantidad = m;
  return true;
}

void Balanza::InterpretarEtiquetaBalanza(QString& codigo, QString& idUnidad, Monto& precioEtiqueta) {
  clsEtiquetaBalanza etiqueta(*this);
  if (etiqueta.Validar(codigo)) {
    codigo = etiqueta.idItem();
    idUnidad = etiqueta.idUnidad();
    precioEtiqueta = etiqueta.Precio();
  } else {
    precioEtiqueta = Monto();
  }
}
