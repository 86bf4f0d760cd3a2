# Runs `BENCH --compare OTHER 1 1` and passes only when it fails, prints no report, and says on stderr that
# the other build, named by its path, EXPECTED.
execute_process(COMMAND ${BENCH} --compare ${OTHER} 1 1
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# A number other than 0: a crash of kl_bench itself comes back as a text.
if(NOT status MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "kl_bench --compare ${OTHER} ended with \"${status}\", not a failure status:\n${out}${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "kl_bench --compare ${OTHER} printed a report:\n${out}")
endif()
string(FIND "${err}" "the other build ${OTHER} ${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "kl_bench --compare ${OTHER} did not say \"the other build ${OTHER} ${EXPECTED}\":\n${err}")
endif()
