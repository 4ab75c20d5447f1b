#pragma once
#include <QString>
#include <QStringList>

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
  // The plain-text report a ticket is shown as.
  static constexpr qint16 kReporteTexto = 64;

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

  // Where this station has no queue for the area (no printer named, or a
  // name its print server does not list, or no print server at all), the
  // ticket on screen: title and lines, true once shown. A ticket shown
  // counts as printed, so it is shown once and never again on each save.
  // Unset: such a ticket is not printed and waits for its printer.
  std::function<bool(const QString& titulo, const QStringList& lineas, QString& razon)> Vista;
  // The queues this station's print server has; false when it cannot be
  // asked. Unset: every named queue is taken as there.
  std::function<bool(QStringList& colas)> Colas;
  // The preview of the report service for a ticket (its lines as the
  // plain-text report), on the program's database.
  static bool VistaReportes(const QString& titulo, const QStringList& lineas, QString& razon);
  // The print server's queues (the printing library's list).
  static bool ColasCups(QStringList& colas);

 private:
  std::shared_ptr<IEnvioCrudoImpresora> envio_;
  QString carpeta_;
  QString equipo_;
};
