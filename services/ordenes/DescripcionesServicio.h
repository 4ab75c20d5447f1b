#pragma once
#include <QString>
#include <QtGlobal>

#include "ordenes/typeDatosServicio.h"
#include "renglones/typeLineaServicio.h"

class clsDB;
class QObject;
class IDescriptorServicio;

// The texts that tell a service line outside the order windows (a sale
// line, a line's detail, a label) and the descriptor form of a service.
class DescripcionesServicio {
 public:
  // The line's servers: "Personal Asignado: " (unless NoAgregarCRLF), each
  // server with its role in brackets, separated by ", ", a closing "." and
  // CR LF (unless NoAgregarCRLF); then the line's own description unless
  // SinDescripcionAlterna. Empty for a line without servers nor own text.
  static QString DescripcionPersonalAsignado(const typeLineaServicio& Linea, bool NoAgregarCRLF,
                                             bool SinDescripcionAlterna);
  // The party served (Paciente, else the line's) after the workstation's
  // label (actor, "Paciente:"), then "Por: " and the servers.
  static QString DescripcionServicioActor(const typeLineaServicio& Linea, const QString& Paciente,
                                          const QString& actor);
  // A sale line's service: its line with the order's patient.
  static QString DescripcionRenglonServicio(const typeDatosServicio& Orden, const typeLineaServicio& Linea,
                                            const QString& actor);
  // The item description of the order's first service line; PorDefecto when
  // it has none or it cannot be read.
  static QString DescripcionItemServicio(clsDB& db, qint32 IdOrden, const QString& PorDefecto);

  // The descriptor form of mask IdMascara over FPadre. True when accepted:
  // Resultado is the text the form composed and Aux01String its auxiliary
  // value; both empty otherwise. Where the form is not installed the user
  // is told so and the answer is false.
  static bool PedirDescriptorServicio(const QString& IdMascara, QString& Resultado, QString& Aux01String,
                                      QObject* FPadre);
  static bool PedirDescriptorServicio(IDescriptorServicio& descriptor, const QString& IdMascara,
                                      QString& Resultado, QString& Aux01String, QObject* FPadre);
};
