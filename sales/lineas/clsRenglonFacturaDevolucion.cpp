// The collection's serial set, its layaway rows and the turning of its lines
// into a return.
#include <QCoreApplication>

#include "lineas/clsRenglonFactura.h"
#include "RegistroServicios.h"
#include "servicios/IFabricaRenglonSeriales.h"

namespace {

// Serial sets count whole units: a quantity half to even.
qint32 Unidades(const Monto& cant) { return static_cast<qint32>(cant.aEntero64()); }

bool NecesitaSeriales(const LineaVenta& l) { return l.RequiereSeriales || l.RequiereSerialesCompuesto; }

}  // namespace

IRenglonSeriales& clsRenglonFactura::SerialesRenglones() {
  if (!seriales_) seriales_ = RegistroServicios::obtener<IFabricaRenglonSeriales>()->Crear();
  if (!seriales_) seriales_ = std::make_shared<IRenglonSeriales>();
  return *seriales_;
}

bool clsRenglonFactura::TieneRenglonesConSeriales() const {
  for (const auto& l : lineas_)
    if (!l.Quitado && NecesitaSeriales(l)) return true;
  return false;
}

bool clsRenglonFactura::MostrarSeriales(QString& motivo) {
  motivo.clear();
  IRenglonSeriales& s = SerialesRenglones();
  if (s.ModoEdicion()) s.SetSoloLectura(!PermisoEditarSeriales_);
  if (!TieneRenglonesConSeriales()) {
    motivo = QString::fromUtf8("No hay artículos que requieran la introducción de seriales.");
    return false;
  }
  if (!s.Disponible()) {
    motivo = IRenglonSeriales::MensajeNoDisponible();
    return false;
  }
  return s.MostrarFormSeriales(true);
}

bool clsRenglonFactura::LoopSerialesValidados(QString& motivo) {
  motivo.clear();
  if (!TieneRenglonesConSeriales()) return true;
  IRenglonSeriales& s = SerialesRenglones();
  if (!s.Disponible()) {
    motivo = IRenglonSeriales::MensajeNoDisponible();
    return false;
  }
  if (s.LoopSerialesValidados(false)) return true;
  motivo = QStringLiteral("Necesita validar primero los seriales antes de continuar");
  return false;
}

bool clsRenglonFactura::RenglonesPositivos() const {
  for (const auto& l : lineas_)
    if (!l.Quitado && l.Cant < Monto(1)) return false;
  return true;
}

QString clsRenglonFactura::Seriales(qint32 Renglon, qint32 SoloSerialIndice) const {
  if (!seriales_) return {};
  return seriales_->DescripcionSeriales(Renglon, SoloSerialIndice);
}

bool clsRenglonFactura::InvertirRenglones(bool QuitarNumeroMI, const QString& vDeposito2, bool IgnorarSoloLectura,
                                          QString& motivo, const UnidadesPorArticulo* queda) {
  motivo.clear();
  IRenglonSeriales& s = SerialesRenglones();
  for (const auto& l : lineas_) {
    if (l.Quitado) continue;
    if (l.SoloLectura && !IgnorarSoloLectura) {
      motivo = QString::fromUtf8("Este renglón no se puede modificar");
      return false;
    }
    if (NecesitaSeriales(l) && !s.Disponible()) {
      motivo = IRenglonSeriales::MensajeNoDisponible();
      return false;
    }
  }

  // Every line is turned in a copy; the collection changes only once all
  // of them were.
  std::vector<LineaVenta> nuevas = lineas_;
  Monto piezas = TotalPiezas_;
  UnidadesPorArticulo restan = queda ? *queda : UnidadesPorArticulo{};
  // The lines given back in part, with the units they give back: their
  // quantity is edited once every line was turned.
  std::vector<std::pair<qint32, Monto>> enParte;
  qint32 numero = 0;
  for (auto& l : nuevas) {
    ++numero;
    if (l.Quitado) continue;
    if (queda && l.Cant > Monto()) {
      Monto& resta = restan[{l.idItem, l.idUnidad}];
      const Monto devuelve = resta.esNegativo() ? Monto() : (resta < l.Cant ? resta : l.Cant);
      if (devuelve.esCero()) {
        // Nothing of it is left to return: the line goes.
        piezas -= l.Cant;
        l.Quitado = true;
        continue;
      }
      resta -= devuelve;
      if (devuelve < l.Cant && !NecesitaSeriales(l) && l.Patron.idPatron.isEmpty())
        enParte.emplace_back(numero, devuelve);
    }
    if (IgnorarSoloLectura) l.SoloLectura = l.RenglonProtegido = false;
    // Every line goes back as it was sold: a service line or a weighed or
    // measured quantity too (a line edited in the window would keep its
    // quantity or turn a returned service into a sold one).
    piezas -= l.Cant;
    l.Cant = -l.Cant;
    piezas += l.Cant;
    // A line turned into a return remembers what was sold; turned back,
    // it is a sale line again.
    l.CantidadVendida = l.Cant.esNegativo() ? -l.Cant : Monto();
    l.Patron.Cantidad = -l.Patron.Cantidad;
    for (auto& c : l.Patron.C) c = -c;
    if (!vDeposito2.isEmpty()) l.idDeposito = vDeposito2;
    l.CalcularTotales();
  }

  // The serials follow the lines; a refusal puts back those already moved.
  std::vector<qint32> movidas;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaVenta& l = nuevas[static_cast<size_t>(i - 1)];
    if (l.Quitado || !l.RequiereSeriales) continue;
    if (!s.EditarRenglon(i, Unidades(l.Cant), l.idDeposito, QuitarNumeroMI)) {
      for (qint32 j : movidas) {
        const LineaVenta& antes = lineas_[static_cast<size_t>(j - 1)];
        s.EditarRenglon(j, Unidades(antes.Cant), antes.idDeposito, false);
      }
      motivo = QString::fromUtf8("Los seriales del renglón %1 no admiten la devolución.").arg(i);
      return false;
    }
    movidas.push_back(i);
  }

  lineas_ = std::move(nuevas);
  for (qint32 i = 1; i <= Renglones(); ++i)
    if (!lineas_[static_cast<size_t>(i - 1)].Quitado) EscribirImpuesto(i);
  TotalPiezas_ = piezas;
  TotalVisorCalculado_ = false;
  // As the cashier would type it; a line the edit refuses stays whole, and
  // the posting says what is left of it.
  for (const auto& [i, devuelve] : enParte) EditarCantidad(i, -devuelve);
  return true;
}

void clsRenglonFactura::ResetearSerialesParaAgregar() {
  IRenglonSeriales& s = SerialesRenglones();
  s.SetSoloLectura(false);
  s.SetModoEdicion(false);
  s.SetOrigenFormulario(2);
}

void clsRenglonFactura::BlanquearSerialesParaClonar() {
  IRenglonSeriales& s = SerialesRenglones();
  s.SetSoloLectura(false);
  s.SetModoEdicion(false);
  s.BlanquearSeriales();
}

bool clsRenglonFactura::AnexarApartado(const QString& idCliente, const std::vector<LineaVenta>& renglones) {
  // One customer's layaway a sale: its rows are consumed under that
  // customer.
  if (!ClienteApartado_.isEmpty() && ClienteApartado_ != idCliente) return false;
  Reservar(Renglones() + static_cast<qint32>(renglones.size()));
  for (const LineaVenta& r : renglones) {
    // Each row keeps a line of its own, so that its key stays with it.
    bool condensar = false;
    AgregarLinea(r, condensar);
    ApartadosCargados_.push_back({r.idApartado, r.Cant});
  }
  if (!renglones.empty()) ClienteApartado_ = idCliente;
  return true;
}
