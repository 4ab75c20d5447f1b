#pragma once
#include <QString>

// Why a template change or a service item was refused. FalloBD: the
// database refused it and its error has been shown.
enum class RechazoInstalacion {
  Ninguno,
  FalloBD,
  SinEdicion,
  ServicioRequiereSeriales,
  NoEsServicio,
  VariasUnidades,
  EtiquetaVacia,
  CategoriaNoExiste,
  SinNumeroLibre,
  CandidatoNoExiste,
  CandidatoNoValido,
  CandidatoRepetido,
};

// The message a user reads for the refusal; empty for Ninguno and FalloBD.
QString TextoRechazoInstalacion(RechazoInstalacion r);
