#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "restaurante/IImpresoraComandas.h"

class IEnvioCrudoImpresora;

// Kitchen tickets as raw text jobs on the areas' print queues (a queue
// name or an ipp:// address, passed as data to the printing library). The
// ticket is laid out by the area's text template, named relative to the
// template folder; an area without one gets the plain layout.
class ImpresoraComandasCups : public IImpresoraComandas {
 public:
  ImpresoraComandasCups(std::shared_ptr<IEnvioCrudoImpresora> envio, QString carpetaPlantillas,
                        QString nombreEquipo);

  bool Imprimir(const ComandaCocina& comanda, QString& razon) override;

  // The queue of an area's printer as seen from computer `equipo`: names
  // carried over as "\\host\queue" lose the "\\host\" of this computer
  // (in any case, the host name whole: "\\KITCHEN2\..." is not KITCHEN's);
  // another host's name stays as it is.
  static QString RutaImpresoraLocal(const QString& ruta, const QString& equipo);
  // The template's full path inside `carpeta`, or empty with the reason
  // when the name is absolute or leaves the folder.
  static QString RutaPlantilla(const QString& carpeta, const QString& nombre, QString& razon);
  // The ticket's text: each "{...}" field replaced ({TITULO}, {COMANDA},
  // {VENTA}, {AREA}, {MESA}, {MESERO}, {FECHA}, {HORA}); a template line
  // with {CANTIDAD} or {DESCRIPCION} repeated for each line of the ticket.
  static QString Componer(const QString& plantilla, const ComandaCocina& comanda);
  static QString PlantillaSimple();

 private:
  std::shared_ptr<IEnvioCrudoImpresora> envio_;
  QString carpeta_;
  QString equipo_;
};
