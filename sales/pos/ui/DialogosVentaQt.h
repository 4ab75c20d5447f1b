#pragma once
#include "preguntas/IDialogosVenta.h"

// The dialogs of a sale as Qt windows, modal over the active window.
class DialogosVentaQt : public IDialogosVenta {
 public:
  // ---- prices, currencies and discounts
  bool PedirDescuentoGlobal(Monto& valor) override;
  bool PedirMontoVenta(const QString& texto, Monto& valor) override;
  bool PedirDescuentoRenglon(const PeticionDescuentoRenglon& peticion, DescuentoPedido& respuesta) override;
  void AvisoSonoro() override;

  // ---- composite options, variants and kitchen areas
  bool ElegirOpcionCompuesto(const QString& grupo, const QList<OpcionGrupo>& alternativas,
                             QString& idItem) override;
  bool ElegirOpcionesMultiplesCompuesto(SeleccionMultiple& seleccion) override;

  // ---- adding, editing and removing lines
  // The line-category picker of the program, among the categories of the
  // point of sale or of office sales.
  bool SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria, bool esPOS) override;
  // The removal window over the reasons that apply (restaurant accounts).
  bool PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool paraRenglon) override;

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines
  EleccionVariante SeleccionarVariantePrincipal(const QString& ambiente, QStringList& elegidas) override;
  bool SeleccionarCuentaDestino(const QString& ambiente, qint32 origen, QString& clave) override;

  // ---- controller: validation, annulment, withholdings
  bool PedirVendedor(const QString& sqlVendedores, QString& idVendedor) override;

  // ---- prompts shared by the document windows
  // The amount prompt is the till's amount window, which the money floor
  // installs over these dialogs; without it nothing is asked (cancelled).
  bool PedirFechaDocumento(QDate& fecha, const QString& prompt, bool forzarTouch) override;
};
